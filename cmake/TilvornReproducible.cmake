# The same sources build the same bytes from any checkout folder. The compilers write the paths
# of the sources relative to the checkout's top, and those of files generated in a target's build
# folder and the folder they are compiled in as "." (debug information, __FILE__), so addr2line
# and gdb started at the top of a checkout find a source by the name they print. ("." and not an
# empty name, which the assembler would replace by the folder it runs in.) The build folder's map
# comes last: it lies inside the checkout, and the last map that matches wins.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=$<TARGET_PROPERTY:BINARY_DIR>=.>")
endif()
