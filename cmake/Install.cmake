# `cmake --install`: the game in bin/, its screens and generated art and sound
# in share/threepeaks/ (where the installed game looks for them), and a desktop
# entry, icons, a software centre's description and a manual page where
# desktops and `man` find them. The Debian package (Package.cmake) installs
# the same with a few changes of its own, in the component `debian`.
include(GNUInstallDirs)

set(TP_METAINFO_ID com.threepeaks.solitaire)
set(TP_MAINTAINER "The Three Peaks developers <threepeaks@threepeaks.example>")
# The date of this build of the version, or SOURCE_DATE_EPOCH's when it is set.
string(TIMESTAMP TP_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP TP_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(_tp_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_tp_staged ${CMAKE_BINARY_DIR}/packaging)
configure_file(${_tp_packaging}/${TP_METAINFO_ID}.metainfo.xml.in
               ${_tp_staged}/${TP_METAINFO_ID}.metainfo.xml @ONLY)
configure_file(${_tp_packaging}/changelog.in ${_tp_staged}/changelog @ONLY)
configure_file(${_tp_packaging}/threepeaks.6.in ${_tp_staged}/threepeaks.6 @ONLY)

# Manual pages and changelogs are kept compressed, without gzip's name and time.
add_custom_command(
  OUTPUT ${_tp_staged}/threepeaks.6.gz ${_tp_staged}/changelog.gz
  COMMAND gzip -9nkf ${_tp_staged}/threepeaks.6 ${_tp_staged}/changelog
  DEPENDS ${_tp_staged}/threepeaks.6 ${_tp_staged}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(tp_packaging_files ALL
  DEPENDS ${_tp_staged}/threepeaks.6.gz ${_tp_staged}/changelog.gz)

# The executable is a component of its own: the package puts it in games/
# instead. From either folder the game finds its files in ../share/threepeaks.
install(TARGETS threepeaks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/scenes/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/scenes
        FILES_MATCHING PATTERN "*.json")
install(FILES ${PROJECT_SOURCE_DIR}/data/threepeaks.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_tp_staged}/${TP_METAINFO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_tp_staged}/threepeaks.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(TARGET tp_assets)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/assets
          PATTERN fonts EXCLUDE)
  # The fonts the game letters its texts in are copies of the system's, a
  # component of their own: the package links to Debian's instead.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/fonts/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/assets/fonts COMPONENT fonts)
  foreach(size 48x48 128x128 256x256 scalable)
    install(DIRECTORY ${TP_ICON_DIR}/${size}/
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
