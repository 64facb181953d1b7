# Runs a validator over a file when the validator is installed; without it
# the test says it was skipped, which the test's SKIP_REGULAR_EXPRESSION
# turns into a skipped test. Run with -DTOOL=<program name>
# -DFILE=<file>, the tool's options in -DOPTIONS="a;b", and in -DFORBID a
# regular expression for a line of what the tool says of a file it has a
# word about (a hint or a pedantic note as much as an error): the file must
# give no such line.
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
if(DEFINED FORBID)
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${FORBID}")
      message(FATAL_ERROR "${TOOL} has something to say about ${FILE}: ${line}")
    endif()
  endforeach()
endif()
