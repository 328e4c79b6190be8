# The fuzz build: every target, the libraries under test included, is compiled with libFuzzer's
# coverage instrumentation and with AddressSanitizer and UBSan, so that the fuzzers are guided by
# the automation's own branches and stop at its first fault. Only the fuzzers link libFuzzer itself.
if(TILVORN_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang++ (the `fuzz` preset selects it)")
  endif()
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-fsanitize=fuzzer-no-link ${sanitize})
  add_link_options(${sanitize})
endif()
