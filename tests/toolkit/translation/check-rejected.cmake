# Runs the catalog compiler on a file it must reject: it fails, says REASON on standard error
# and leaves OUTPUT unwritten.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PYTHON} ${COMPILER} cases ${OUTPUT} ${INPUT}
  RESULT_VARIABLE status ERROR_VARIABLE error)
if(status EQUAL 0)
  message(FATAL_ERROR "${INPUT} was accepted")
endif()
if(NOT error MATCHES "${REASON}")
  message(FATAL_ERROR "expected the reason \"${REASON}\", got: ${error}")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "${OUTPUT} was written")
endif()
