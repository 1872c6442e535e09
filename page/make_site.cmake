# Gathers the servable site: the game's built files, the page, the manifest,
# the icons, and the service worker stamped with a version made from every
# file it serves, so that any change to the game is a new version. Beside
# every file lie its gzip and brotli compressions (FILE.gz, FILE.br), for a
# host that serves files precompressed (scripts/web/serve.py does).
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
# are kept on the first visit: all but the pictures under assets/, fetched when
# first shown, and the large icon, which a browser fetches when the game is
# added to the home screen (each is kept as it arrives).
file(GLOB_RECURSE served RELATIVE ${SITE} ${SITE}/*)
list(FILTER served EXCLUDE REGEX "\\.(gz|br)$")
list(REMOVE_ITEM served sw.js)
list(SORT served)
set(digests "")
set(start "")
foreach(file IN LISTS served)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  if(NOT file MATCHES "^assets/" AND NOT file STREQUAL "icons/icon-512.png")
    list(APPEND start "'${file}'")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 TP_SITE_VERSION)
list(JOIN start ", " joined)
set(TP_SITE_START_FILES "[${joined}]")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)

# The compressed copies, made again when their file has changed since.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
if(NOT BROTLI)
  message(FATAL_ERROR "brotli is missing (scripts/setup.sh --web installs it)")
endif()
foreach(file IN LISTS served ITEMS sw.js)
  set(path ${SITE}/${file})
  if(NOT EXISTS ${path}.gz OR ${path} IS_NEWER_THAN ${path}.gz)
    execute_process(COMMAND ${GZIP} -9 -n -c ${path} OUTPUT_FILE ${path}.gz
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${path}.br OR ${path} IS_NEWER_THAN ${path}.br)
    execute_process(COMMAND ${BROTLI} -q 11 -f -o ${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
# Those of files no longer served go.
file(GLOB_RECURSE compressed ${SITE}/*.gz ${SITE}/*.br)
foreach(path IN LISTS compressed)
  string(REGEX REPLACE "\\.(gz|br)$" "" original ${path})
  if(NOT EXISTS ${original})
    file(REMOVE ${path})
  endif()
endforeach()
