# Two starts of the game on one preferences file: FIRST writes the store, SECOND
# is the scenario played on the next start.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(script ${FIRST} ${SECOND})
  execute_process(COMMAND ${THREEPEAKS} --headless --prefs ${WORK_DIR}/prefs.sqlite3
                          --script ${script}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} failed (exit ${status}):\n${out}\n${err}")
  endif()
endforeach()
