# The programs' --help and --version, started without any display: both
# print and end with 0, and both give the one version. Run with
# -DEDITOR=<quarrion> -DCOMPANION=<quarrion-level> -DVERSION=<project version>.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

set(failures "")
function(expect_run)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "OUTPUT" "COMMAND")
  execute_process(COMMAND ${run_COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status EQUAL 0)
    string(APPEND failures "${run_COMMAND} ended with ${status}: ${err}\n")
  elseif(NOT out MATCHES "${run_OUTPUT}")
    string(APPEND failures "${run_COMMAND} printed \"${out}\" (${err})\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
expect_run(COMMAND ${EDITOR} --version OUTPUT "^quarrion ${version}\n$")
expect_run(COMMAND ${COMPANION} --version OUTPUT "^quarrion-level ${version}\n$")
expect_run(COMMAND ${EDITOR} --help OUTPUT "LEVEL\\.lua.*--version")
expect_run(COMMAND ${EDITOR} --help-all OUTPUT "LEVEL\\.lua.*--version")
# Qt's own options do not stand in the way.
expect_run(COMMAND ${EDITOR} -platform offscreen --version OUTPUT "^quarrion ${version}\n$")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
