# cmake -DFOLDER=PATH -DTARGETS=a,b,... -P empty_folders.cmake: PATH holds an
# empty folder for each target's findings, and nothing else (libFuzzer needs
# the folders it writes to to exist).
file(REMOVE_RECURSE ${FOLDER})
string(REPLACE "," ";" targets "${TARGETS}")
foreach(target IN LISTS targets)
  file(MAKE_DIRECTORY ${FOLDER}/${target})
endforeach()
