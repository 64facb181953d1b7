# Runs a validator over a file when the validator is installed; without it
# the test says it was skipped, which the test's SKIP_REGULAR_EXPRESSION
# turns into a skipped test. Run with -DTOOL=<program name>
# -DFILE=<file> and the tool's options in -DOPTIONS="a;b".
find_program(validator ${TOOL})
if(NOT validator)
  message("${TOOL} is not installed: skipped")
  return()
endif()
execute_process(COMMAND ${validator} ${OPTIONS} ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} rejects ${FILE}")
endif()
