# Installing Quorvik. Each install carries the marker that makes the program
# run packaged (settings in the user's folder, start at logon); the run
# environment of each OS looks for it where this file puts it.
#
# Linux (cmake --install, or the .deb that CPack builds):
#   bin/quorvik
#   share/applications/quorvik.desktop
#   share/icons/hicolor/scalable/apps/quorvik.svg
#   share/quorvik/installed              the marker, beside bin/
#   share/metainfo/io.github.quorvik.Quorvik.metainfo.xml   AppStream
#   share/doc/quorvik/                   licence and third-party notices
# Windows (cmake --install into one folder, or the zip that CPack builds,
# whose top folder is Quorvik/):
#   quorvik.exe
#   quorvik.installed                    the marker, beside the exe
#   README.txt, LICENSE.txt, THIRD-PARTY-NOTICES.txt, LGPL-3.0.txt
include(GNUInstallDirs)

set(QUORVIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORVIK_LICENSE_FILES
  ${QUORVIK_PACKAGING_DIR}/licenses/THIRD-PARTY-NOTICES.txt
  ${QUORVIK_PACKAGING_DIR}/licenses/LGPL-3.0.txt)

if(WIN32)
  install(TARGETS quorvik RUNTIME DESTINATION .)
  install(FILES ${QUORVIK_PACKAGING_DIR}/installed DESTINATION . RENAME quorvik.installed)
  configure_file(${QUORVIK_PACKAGING_DIR}/windows/README.txt
                 ${CMAKE_BINARY_DIR}/packaging/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt
                 COPYONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt ${CMAKE_BINARY_DIR}/packaging/LICENSE.txt
                ${QUORVIK_LICENSE_FILES} DESTINATION .)
else()
  install(TARGETS quorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${QUORVIK_PACKAGING_DIR}/quorvik.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QUORVIK_PACKAGING_DIR}/quorvik.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${QUORVIK_PACKAGING_DIR}/quorvik.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME io.github.quorvik.Quorvik.metainfo.xml)
  # The marker sits at <prefix>/share/quorvik/installed, beside bin/.
  install(FILES ${QUORVIK_PACKAGING_DIR}/installed DESTINATION share/quorvik)
  # Documents under the package's name, as Debian has them (GNUInstallDirs
  # would take the project's, "Quorvik").
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${QUORVIK_LICENSE_FILES}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvik)
endif()

# CPack: a Debian package on Linux, a zip on Windows.
set(CPACK_PACKAGE_NAME "quorvik")
set(CPACK_PACKAGE_VENDOR "Quorvik")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repeats keys and clicks while a game has the focus")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvik presses the keys and clicks the mouse buttons you list, over and over, while a game window has the focus: key slots with delays of their own, a global toggle hotkey, hold-to-repeat bindings, humanized timing, an automatic pause when the game loses the focus, named profiles, start at logon and a tray icon.")
set(CPACK_PACKAGE_CONTACT "Quorvik developers <quorvik@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvik")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  # Quorvik-<version>-windows-x86_64.zip holding the folder Quorvik/.
  set(CPACK_GENERATOR "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "Quorvik-${PROJECT_VERSION}-windows-x86_64")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Quorvik;ALL;/Quorvik")
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
  set(CPACK_GENERATOR "DEB")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)

# packaging/windows/quorvik.ico is made from the program's own icon drawing by
# this tool (run by hand when the icon changes; see make_ico.cpp).
if(NOT WIN32)
  add_executable(quorvik_make_ico EXCLUDE_FROM_ALL
    ${QUORVIK_PACKAGING_DIR}/windows/make_ico.cpp ${PROJECT_SOURCE_DIR}/quorvik/app/tray_image.cpp)
  target_link_libraries(quorvik_make_ico PRIVATE quorvik_core Qt6::Gui)
endif()
