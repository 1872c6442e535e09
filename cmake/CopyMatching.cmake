# cmake -DFROM=DIR -DTO=DIR -DPATTERNS=a*.png,b.png -P CopyMatching.cmake
# Copies the files of FROM whose names match a pattern into TO, leaving files
# that are already up to date alone.
file(MAKE_DIRECTORY "${TO}")
string(REPLACE "," ";" PATTERNS "${PATTERNS}")
foreach(pattern ${PATTERNS})
  file(GLOB matches "${FROM}/${pattern}")
  foreach(file ${matches})
    file(COPY "${file}" DESTINATION "${TO}")
  endforeach()
endforeach()
