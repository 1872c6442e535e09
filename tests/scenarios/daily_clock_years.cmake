# Starts of the game on one preferences file with the clock in different years:
# twelve days won in March 2026, a start a year ahead, a start back in 2026 that
# wins a day, a start in 2025 that wins a day of its own year, and a last start
# in 2026 that finds every day it won and none of 2025's.
set(work ${WORK_DIR}/daily_clock_years)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

# 1 to 12 March 2026 (days 60 to 71) won.
string(REPEAT "0-0-0*" 59 before)
string(REPEAT "1-60-3*" 12 won)
string(REPEAT "0-0-0*" 293 after)
set(calendar "${before}${won}${after}0-0-0")

# A daily deal one card from its win, saved for day-of-year DAY.
# The texts hold ";", so each is one quoted string, never a list.
function(nearly_won day out)
  set(${out} "pref set SAVE2 int 1
pref set MOVE2 int 40
pref set TIMEPLAY2 int 93
pref set CARDLEFT2 string
pref set CARDRIGHT2 string 0-1-2-3-5-6-7-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30-31-32-33-34-35-36-37-38-39-40-41-42-43-44-45-46-47-48-49-50-51-4-
pref set CARDALL2 string 0-0;1-0;2-0;3-0;5-0;6-0;7-0;9-0;10-0;11-0;12-0;13-0;14-0;15-0;16-0;17-0;18-0;19-0;20-0;21-0;22-0;23-0;24-0;25-0;26-0;8-1;27-0;28-0;
pref set MAPLEVEL2 int 0
pref set UNDODATA2 string 1-;
pref set setDate int ${day}
" PARENT_SCOPE)
endfunction()
set(win_and_back "tap @DailyController.onButtonPlayClick
tap card 25
wait 1.2
expect deal.isWin == true
tap @PopupController.OnMenuClick
expect screens.Daily == true
")

file(WRITE ${work}/1-setup.txt
  "pref set HOW_TO_PLAY int 1\n"
  "wait 1.1\n"
  "pref set KEY_CURRENT_YEAR int 2026\n"
  "pref set FirstInstall int 3\n"
  "pref set Calendar string ${calendar}\n")
file(WRITE ${work}/2-ahead.txt
  "wait 1.1\n"
  "tap @HomeController.ButtonDailyClick\n"
  "expect daily.allTime == \"All Time: 0\"\n")
nearly_won(79 save79)
file(WRITE ${work}/3-back.txt
  "wait 1.1\n"
  "${save79}"
  "tap @HomeController.ButtonDailyClick\n"
  "expect daily.thisMonth == \"This Month: 12\"\n"
  "expect daily.allTime == \"All Time: 12\"\n"
  "expect daily.selected == 79\n"
  "${win_and_back}"
  "expect daily.allTime == \"All Time: 13\"\n")
nearly_won(73 save73)
file(WRITE ${work}/4-year-before.txt
  "wait 1.1\n"
  "${save73}"
  "tap @HomeController.ButtonDailyClick\n"
  "expect daily.allTime == \"All Time: 0\"\n"
  "expect daily.selected == 73\n"
  "${win_and_back}"
  "expect daily.allTime == \"All Time: 1\"\n")
file(WRITE ${work}/5-again.txt
  "wait 1.1\n"
  "tap @HomeController.ButtonDailyClick\n"
  "expect daily.thisMonth == \"This Month: 13\"\n"
  "expect daily.allTime == \"All Time: 13\"\n"
  "expect daily.cells[13].day == 14\n"
  "expect daily.cells[13].solved == false\n"
  "expect daily.cells[19].solved == true\n")

foreach(run 1-setup:2026-03-15 2-ahead:2027-01-01 3-back:2026-03-20 4-year-before:2025-03-14
            5-again:2026-03-21)
  string(REPLACE ":" ";" run ${run})
  list(GET run 0 name)
  list(GET run 1 date)
  execute_process(COMMAND ${THREEPEAKS} --headless --prefs ${work}/prefs.sqlite3
                          --date ${date}T12:00:00 --script ${work}/${name}.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${name} run on ${date} failed (exit ${status}):\n${out}\n${err}")
  endif()
endforeach()
