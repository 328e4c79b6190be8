# Sanitizer flags for the native tests, carried by every `_checked` twin below.
if(TILVORN_SANITIZED_TESTS)
  add_library(tilvorn_sanitizers INTERFACE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(tilvorn_sanitizers INTERFACE ${sanitize})
  target_link_options(tilvorn_sanitizers INTERFACE ${sanitize})
endif()

# tilvorn_library(<name> SOURCES ... [LINKS <libraries> ...])
# Defines the static library <name>, whose headers sit in the calling folder. With sanitized tests
# it also defines <name>_checked from the same sources, built with the sanitizers and linked to the
# _checked twins of LINKS, so that the tests exercise instrumented code while the programs and the
# benchmarks keep the optimised build. A link with no twin (a system library) is linked as it is.
function(tilvorn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(TILVORN_SANITIZED_TESTS)
    add_library(${name}_checked STATIC ${ARG_SOURCES})
    target_include_directories(${name}_checked PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    set(checked_links "")
    foreach(link IN LISTS ARG_LINKS)
      if(TARGET ${link}_checked)
        list(APPEND checked_links ${link}_checked)
      else()
        list(APPEND checked_links ${link})
      endif()
    endforeach()
    target_link_libraries(${name}_checked PUBLIC tilvorn_sanitizers ${checked_links})
  endif()
endfunction()
