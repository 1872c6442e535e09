# `cmake --build build --target package`: a Debian package of the installed
# game, threepeaks_VERSION_ARCH.deb, its version the project's. It installs
# what `cmake --install` does, except that the executable goes to games/ as
# Debian keeps games, the fonts are Debian's own (linked, not copied), and the
# package's copyright and changelog are added: the component `debian`.
set(_tp_debian_only COMPONENT debian EXCLUDE_FROM_ALL)
install(TARGETS threepeaks RUNTIME DESTINATION games ${_tp_debian_only})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/threepeaks ${_tp_debian_only})
if(TARGET tp_assets)
  # From share/threepeaks/assets/fonts/ to fonts-dejavu-core's folder.
  set(_tp_font_links ${CMAKE_BINARY_DIR}/packaging/fonts)
  file(MAKE_DIRECTORY ${_tp_font_links})
  foreach(font IN LISTS TP_GAME_FONTS)
    file(CREATE_LINK ../../../fonts/truetype/dejavu/${font} ${_tp_font_links}/${font} SYMBOLIC)
  endforeach()
  install(DIRECTORY ${_tp_font_links}/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/assets/fonts ${_tp_debian_only})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME threepeaks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TP_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-peaks solitaire for touch screens and mice")
set(CPACK_PACKAGE_DESCRIPTION
    "Three Peaks deals a shuffled deck onto a tableau of three overlapping peaks and
a stock. Play a free card one rank above or below the waste card, draw from
the stock when nothing fits, and clear the three peak cards to win the deal.
It has three modes: Arcade, a map of levels won with up to three stars;
Classic, endless deals with the best times; and Daily, one deal a day with
monthly cups. Hints, undo, deals that can be won, and statistics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything a plain install has, less the executable in bin/ and the copied
# fonts, and the package's own component.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};threepeaks;Unspecified;/"
    "${CMAKE_BINARY_DIR};threepeaks;debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TP_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links, as dpkg-shlibdeps finds them, and the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
