# Runs one fuzzer over its seed corpus for the executions in OPTIONS, with a fixed seed so that
# every run does the same work. New inputs go to a scratch corpus that starts empty each time, so
# the repository's corpus is only read; an input that fails is kept in WORK/failures/.
file(REMOVE_RECURSE ${WORK}/scratch)
file(MAKE_DIRECTORY ${WORK}/scratch ${WORK}/failures)
execute_process(
  COMMAND ${FUZZER} ${OPTIONS} -seed=1 -artifact_prefix=${WORK}/failures/ ${WORK}/scratch ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the failing input is in ${WORK}/failures/")
endif()
