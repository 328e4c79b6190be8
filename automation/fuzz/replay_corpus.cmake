# Runs FUZZER once on every input of CORPUS, none mutated: each input's runs keep every rule, or the
# fuzzer aborts naming the rule and the input. It proves that what the corpus reaches is still
# checked, whatever a fuzzing run's mutations happen to visit.
file(GLOB inputs LIST_DIRECTORIES false ${CORPUS}/*)
list(LENGTH inputs count)
if(count EQUAL 0)
  message(FATAL_ERROR "no inputs in ${CORPUS}")
endif()
execute_process(COMMAND ${FUZZER} ${inputs} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}) on one of the ${count} inputs of ${CORPUS}:\n${log}")
endif()
message(STATUS "${count} inputs of ${CORPUS} kept every rule")
