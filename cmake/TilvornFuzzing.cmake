# The fuzz build: every target, the libraries under test included, is compiled with libFuzzer's
# coverage instrumentation and with AddressSanitizer and UBSan, so that the fuzzers are guided by
# the automation's own branches and stop at its first fault. Only the fuzzers link libFuzzer itself.
# A campaign's build (the fuzz-campaign preset) leaves AddressSanitizer out: it maps each large
# allocation afresh, so that the whole-run fuzzer, whose every start captures into a new picture,
# runs five to seven times slower under it. Whatever a campaign finds joins the corpus, which the fuzz build
# replays under both.
if(TILVORN_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang++ (the `fuzz` preset selects it)")
  endif()
  set(TILVORN_FUZZ_SANITIZERS "address,undefined" CACHE STRING "The sanitizers of the fuzz build")
  set(sanitize -fsanitize=${TILVORN_FUZZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-fsanitize=fuzzer-no-link ${sanitize})
  add_link_options(${sanitize})
endif()
