# Two starts of the game on one preferences file: sound turned off in the first
# run stays off in the second, from its very first frame.
set(work ${WORK_DIR}/sound_off_restart)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/first.txt
  "pref set HOW_TO_PLAY int 1\n"
  "wait 1.2\n"
  "tap @HomeController.ButtonSettingClick\n"
  "tap @MainSettingController.OnSoundClick\n"
  "expect volume == 0\n")
file(WRITE ${work}/second.txt
  "frames 1\n"
  "expect volume == 0\n"
  "wait 1.2\n"
  "tap @HomeController.OnButtonClassisClick\n"
  "expect volume == 0\n")

foreach(run first second)
  execute_process(COMMAND ${THREEPEAKS} --headless --prefs ${work}/prefs.sqlite3
                          --script ${work}/${run}.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed (exit ${status}):\n${out}\n${err}")
  endif()
endforeach()
