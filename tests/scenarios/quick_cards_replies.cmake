# Quick cards change only how long things take: random sessions that play deals
# to their ends, each touch followed by a wait long enough for everything to
# come to rest, are recorded with quick cards off and on, and every reply but
# the times (and the box itself) must be the same.
set(work ${WORK_DIR}/quick_cards_replies)
file(REMOVE_RECURSE ${work})
foreach(quick 0 1)
  execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/replies.py record ${THREEPEAKS}
                          ${work}/quick${quick} --seeds 1 --sessions 2 --length 1500
                          --settle 10 --no-scenarios --pref QUICK_CARDS=${quick}
                          --pref HOW_TO_PLAY=1
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "recording with QUICK_CARDS=${quick} failed:\n${out}\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/scripts/replies.py compare ${work}/quick0
                        ${work}/quick1 --except-times
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quick cards changed a reply:\n${out}\n${err}")
endif()
