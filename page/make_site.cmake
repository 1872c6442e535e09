# Gathers the servable site: the game's built files, the page, the manifest,
# the icons, and the service worker stamped with a version made from every
# file it serves, so that any change to the game is a new version.
#   cmake -DSITE=DIR -DBUILD=DIR -DPAGE=DIR -DICONS=DIR -P make_site.cmake
foreach(name SITE BUILD PAGE ICONS)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "make_site.cmake needs -D${name}=...")
  endif()
  get_filename_component(${name} "${${name}}" ABSOLUTE)
endforeach()

file(MAKE_DIRECTORY ${SITE}/icons)
foreach(file threepeaks.js threepeaks.wasm threepeaks.data)
  if(EXISTS ${BUILD}/${file})
    file(COPY_FILE ${BUILD}/${file} ${SITE}/${file} ONLY_IF_DIFFERENT)
  endif()
endforeach()
foreach(file index.html manifest.webmanifest)
  file(COPY_FILE ${PAGE}/${file} ${SITE}/${file} ONLY_IF_DIFFERENT)
endforeach()
foreach(size 192 512)
  file(COPY_FILE ${ICONS}/icon-${size}.png ${SITE}/icons/icon-${size}.png ONLY_IF_DIFFERENT)
endforeach()

# Every file but the worker makes the version; the files the game starts with
# (all but the pictures under assets/, fetched when first shown) are kept on
# the first visit.
file(GLOB_RECURSE served RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM served sw.js)
list(SORT served)
set(digests "")
set(start "")
foreach(file IN LISTS served)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  if(NOT file MATCHES "^assets/")
    list(APPEND start "'${file}'")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 TP_SITE_VERSION)
list(JOIN start ", " joined)
set(TP_SITE_START_FILES "[${joined}]")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
