# Compresses the synthesised clips for the game: each WAV of MASTERS becomes an
# Ogg Vorbis file of the same name in OUT, and OUT/sounds.json lists them in
# the masters' order. The stream serial is fixed so that a build gives the
# same bytes every time. OUT holds these files only: whatever an older build
# left there (the uncompressed clips it shipped) is removed, or the packages,
# which take the whole folder, would carry it.
#   cmake -DMASTERS=DIR -DOUT=DIR -DOGGENC=PATH -P encode.cmake
foreach(name MASTERS OUT OGGENC)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "encode.cmake needs -D${name}=...")
  endif()
endforeach()

file(READ ${MASTERS}/sounds.json index)
string(JSON count LENGTH "${index}" clips)
math(EXPR last "${count} - 1")
file(MAKE_DIRECTORY ${OUT})
file(GLOB left_over ${OUT}/*)
if(left_over)
  file(REMOVE ${left_over})
endif()
foreach(i RANGE ${last})
  string(JSON wav GET "${index}" clips ${i})
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wav}")
  execute_process(
    COMMAND ${OGGENC} --quiet --quality 5 --serial 1 --output ${OUT}/${ogg} ${MASTERS}/${wav}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "oggenc could not compress ${MASTERS}/${wav}")
  endif()
  string(JSON index SET "${index}" clips ${i} "\"${ogg}\"")
endforeach()
file(WRITE ${OUT}/sounds.json "${index}\n")
