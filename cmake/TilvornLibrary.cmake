# Sanitizer flags for the native tests, carried by every `_checked` twin below.
if(TILVORN_SANITIZED_TESTS)
  add_library(tilvorn_sanitizers INTERFACE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(tilvorn_sanitizers INTERFACE ${sanitize})
  target_link_options(tilvorn_sanitizers INTERFACE ${sanitize})
endif()

# tilvorn_checked_libraries(<variable> <libraries> ...)
# Sets <variable> to what a native test links for each of <libraries>: its _checked twin where
# the build has one, else the library itself. A build without sanitized tests (a plain
# `cmake -S . -B build`, as IDEs and packagers configure) has no twins, and a system library never
# has one.
function(tilvorn_checked_libraries variable)
  set(libraries "")
  foreach(library IN LISTS ARGN)
    if(TARGET ${library}_checked)
      list(APPEND libraries ${library}_checked)
    else()
      list(APPEND libraries ${library})
    endif()
  endforeach()
  set(${variable} ${libraries} PARENT_SCOPE)
endfunction()

# tilvorn_library(<name> SOURCES ... [LINKS <libraries> ...])
# Defines the static library <name>, whose headers sit in the calling folder. With sanitized tests
# it also defines <name>_checked from the same sources, built with the sanitizers and linked to the
# _checked twins of LINKS, so that the tests exercise instrumented code while the programs and the
# benchmarks keep the optimised build.
function(tilvorn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(TILVORN_SANITIZED_TESTS)
    add_library(${name}_checked STATIC ${ARG_SOURCES})
    target_include_directories(${name}_checked PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    tilvorn_checked_libraries(checked_links ${ARG_LINKS})
    target_link_libraries(${name}_checked PUBLIC tilvorn_sanitizers ${checked_links})
  endif()
endfunction()

# tilvorn_library_group(<name> LINKS <libraries> ...)
# Defines <name> as one name for several libraries: an interface library that links them, and with
# sanitized tests <name>_checked, which links their _checked twins.
function(tilvorn_library_group name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  if(TILVORN_SANITIZED_TESTS)
    add_library(${name}_checked INTERFACE)
    tilvorn_checked_libraries(checked_links ${ARG_LINKS})
    target_link_libraries(${name}_checked INTERFACE ${checked_links})
  endif()
endfunction()
