# Installing Quorvik (cmake --install, or the .deb that CPack builds):
#   bin/quorvik
#   share/applications/quorvik.desktop
#   share/icons/hicolor/scalable/apps/quorvik.svg
#   share/quorvik/installed   the marker that makes the program run packaged
#                             (settings in the user's folder, start at logon)
include(GNUInstallDirs)

set(QUORVIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS quorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(NOT WIN32)
  install(FILES ${QUORVIK_PACKAGING_DIR}/quorvik.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QUORVIK_PACKAGING_DIR}/quorvik.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
# The marker sits at <prefix>/share/quorvik/installed, beside bin/ (the run
# environment looks for it there, relative to the executable).
install(FILES ${QUORVIK_PACKAGING_DIR}/installed DESTINATION share/quorvik)

# CPack: a Debian package.
set(CPACK_PACKAGE_NAME "quorvik")
set(CPACK_PACKAGE_VENDOR "Quorvik")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repeats keys and clicks while a game has the focus")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvik presses the keys and clicks the mouse buttons you list, over and over, while a game window has the focus: key slots with delays of their own, a global toggle hotkey, hold-to-repeat bindings, humanized timing, an automatic pause when the game loses the focus, named profiles, start at logon and a tray icon.")
set(CPACK_PACKAGE_CONTACT "Quorvik developers <quorvik@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvik")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
