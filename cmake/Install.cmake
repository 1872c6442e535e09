# `cmake --install`: the game in bin/, its screens and generated art and sound
# in share/threepeaks/ (where the installed game looks for them), and a desktop
# entry with its icon where desktop menus find them.
include(GNUInstallDirs)

install(TARGETS threepeaks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/scenes/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/scenes
        FILES_MATCHING PATTERN "*.json")
install(FILES ${PROJECT_SOURCE_DIR}/data/threepeaks.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET tp_assets)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/threepeaks/assets)
  install(FILES ${TP_ICON_PNG}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
