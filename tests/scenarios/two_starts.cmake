# Two starts of the game on one preferences file: NAME.setup prepares the store
# (records the game reads only when it starts), NAME.play plays on it.
set(work ${WORK_DIR}/${NAME})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
foreach(run setup play)
  execute_process(COMMAND ${THREEPEAKS} --headless --prefs ${work}/prefs.sqlite3
                          --script ${SCRIPTS}/${NAME}.${run}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed (exit ${status}):\n${out}\n${err}")
  endif()
endforeach()
