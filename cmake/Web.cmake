# The browser build: the libraries come from the prefix scripts/web/build-libs.sh
# makes (given as CMAKE_PREFIX_PATH), the assets from a host build, and the game
# is one .js/.wasm pair with its screens and pictures packaged beside it.

set(TP_HOST_BUILD_DIR "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "The host build whose assets/ the browser build packages")
set(TP_HOST_ASSETS_DIR "${TP_HOST_BUILD_DIR}/assets")
# Where the game finds its files inside the package.
set(TP_WEB_DATA_DIR /game/data)
set(TP_WEB_ASSETS_DIR /game/assets)
# Pictures a first visit does not download: every picture but those the
# loading and home screens draw (the first background, the title, the buttons,
# the banner). The page fetches each when it is first drawn or a screen about
# to show it is prepared: a deck, its backs and the play screen's pictures
# when a deal is first dealt, the panels with the first popup or notice, a
# picker's thumbnails, the rewards, the full-screen advertisement, the title
# of a screen turned sideways. Each pattern takes an atlas's every page
# (NAME.png, NAME-2.png...).
set(TP_WEB_DEFERRED_ASSETS "deck*.png" "backs*.png" "bg[1-9]*.png" "bg_thumbs*.png"
    "face_thumbs*.png" "rewards*.png" "ad_interstitial*.png" "title*.png" "pictures*.png"
    "panels*.png")
# The page's fonts hold only the characters the game writes (tools/web_fonts).
set(TP_WEB_FONTS_DIR "${TP_HOST_BUILD_DIR}/web-fonts")
if(NOT EXISTS "${TP_WEB_FONTS_DIR}/DejaVuSans.ttf")
  message(FATAL_ERROR "The host build has not made the page's fonts in ${TP_WEB_FONTS_DIR}: "
                      "it needs pyftsubset (scripts/setup.sh --web installs it)")
endif()

# Without it emcc puts its own SDL 1 headers ahead of SDL2's.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)
# The coroutine header this C++ library has warns that it is going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game itself stays built for speed (-O3): built for size it would save
# 85 KB of the download for a third of a millisecond more in each frame. The
# libraries it seldom runs are built for size (scripts/web/build-libs.sh).

# The static SDL2_* packages name their targets ...-static; the game links the
# names the desktop packages use.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
foreach(package SDL2 SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${package}::${package} AND TARGET ${package}::${package}-static)
    add_library(${package}::${package} INTERFACE IMPORTED)
    target_link_libraries(${package}::${package} INTERFACE ${package}::${package}-static)
  endif()
endforeach()
# freetype's own dependency, which its find module does not carry.
target_link_libraries(SDL2_image::SDL2_image INTERFACE PNG::PNG ZLIB::ZLIB)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE ZLIB::ZLIB)

# Links `target` as the page's game: one frame per browser frame, memory that
# grows with the pictures drawn, sound started by the first touch, and the
# screens and first pictures packaged.
function(tp_web_game target)
  set(library_funcs "${CMAKE_CURRENT_BINARY_DIR}/library_funcs.json")
  # SDL's audio needs these two JavaScript helpers, which this emscripten
  # leaves out unless asked.
  file(WRITE "${library_funcs}" "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(package_options
      "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data/scenes@${TP_WEB_DATA_DIR}/scenes"
      "SHELL:--preload-file ${TP_HOST_ASSETS_DIR}@${TP_WEB_ASSETS_DIR}"
      "SHELL:--exclude-file */fonts/*"
      "SHELL:--exclude-file */README.md"
      "SHELL:--preload-file ${TP_WEB_FONTS_DIR}@${TP_WEB_ASSETS_DIR}/fonts")
  foreach(pattern ${TP_WEB_DEFERRED_ASSETS})
    list(APPEND package_options "SHELL:--exclude-file */${pattern}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}"
    ${package_options})
  # A changed screen or picture packages again.
  file(GLOB_RECURSE packaged CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/scenes/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packaged}
               "${TP_HOST_ASSETS_DIR}/sprites.json" "${TP_HOST_ASSETS_DIR}/sounds/sounds.json"
               "${TP_WEB_FONTS_DIR}/DejaVuSans.ttf" "${TP_WEB_FONTS_DIR}/DejaVuSans-Bold.ttf")

  # The deferred pictures, served beside the page.
  string(REPLACE ";" "," patterns "${TP_WEB_DEFERRED_ASSETS}")
  add_custom_target(tp_web_deferred_assets ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${TP_HOST_ASSETS_DIR} -DTO=${CMAKE_BINARY_DIR}/site/assets
            -DPATTERNS=${patterns} -P ${PROJECT_SOURCE_DIR}/cmake/CopyMatching.cmake
    COMMENT "Copying the pictures the page fetches when they are drawn" VERBATIM)
endfunction()
