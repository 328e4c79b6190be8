# Fails when PROGRAM lacks ASLR or DEP in its PE header: DllCharacteristics must carry DYNAMIC_BASE,
# HIGH_ENTROPY_VA and NX_COMPAT, and the image must keep its base relocations, without which the
# loader cannot move it whatever DYNAMIC_BASE says.
#   cmake -DPROGRAM=<exe> -DOBJDUMP=<objdump> -P check_hardening.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
if(NOT dump MATCHES "DllCharacteristics[ \t]+[0-9a-fA-F]+\n((\t+[A-Z_]+\n)*)")
  message(FATAL_ERROR "no DllCharacteristics in the header of ${PROGRAM}")
endif()
set(characteristics "${CMAKE_MATCH_1}")
foreach(flag DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT)
  if(NOT characteristics MATCHES "\t${flag}\n")
    message(FATAL_ERROR "${PROGRAM} lacks ${flag}")
  endif()
  message(STATUS "has ${flag}")
endforeach()
if(NOT dump MATCHES "Entry 5 [0-9a-fA-F]+ ([0-9a-fA-F]+) Base Relocation Directory" OR CMAKE_MATCH_1 MATCHES "^0+$")
  message(FATAL_ERROR "${PROGRAM} has no base relocations")
endif()
message(STATUS "base relocations: 0x${CMAKE_MATCH_1} bytes")
