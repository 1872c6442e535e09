# Runs threepeaks as a script author would and checks its exit statuses:
# 0 when every command succeeds, 1 when one fails, 2 for a bad command line.
set(work ${WORK_DIR}/cli_test)
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/good.txt "dump\nwait 1\nexpect clock == 1\nquit\n")
file(WRITE ${work}/bad.txt "wait 1\nno such command\nexpect clock == 1\n")

function(expect_status status)
  execute_process(COMMAND ${THREEPEAKS} ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out
                  ERROR_VARIABLE err INPUT_FILE ${work}/good.txt)
  if(NOT got EQUAL status)
    message(FATAL_ERROR "threepeaks ${ARGN}: exit ${got}, expected ${status}\n${out}\n${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
endfunction()

expect_status(0 --headless --script ${work}/good.txt)
expect_status(0 --headless)   # the script from standard input
expect_status(1 --headless --script ${work}/bad.txt)
if(NOT last_out MATCHES "unknown command 'no'")
  message(FATAL_ERROR "a bad line should be answered with its reason:\n${last_out}")
endif()
expect_status(2 --headless --script ${work}/missing.txt)
expect_status(2 --headless --screen 10)
expect_status(2 --headless --date 2026-02-30)
expect_status(2 --headless --fps)
expect_status(2 --no-such-option)
expect_status(0 --help)
if(NOT last_out MATCHES "--headless")
  message(FATAL_ERROR "--help should explain the options:\n${last_out}")
endif()
# A store that cannot be opened: the run goes on in memory and says so.
expect_status(0 --headless --prefs ${work}/no/such/folder/prefs.sqlite3)
if(NOT last_err MATCHES "no/such/folder/prefs.sqlite3")
  message(FATAL_ERROR "an unopenable store should be named in the warning:\n${last_err}")
endif()
