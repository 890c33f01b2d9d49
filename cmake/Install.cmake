# Installing the game (cmake --install BUILD --prefix PREFIX) and packaging
# it (cpack -G DEB in the build folder):
#   bin/letterfall                       the game, which finds its resources in
#   share/letterfall/                    the shipped assets
#   share/icons/hicolor/NxN/apps/        the icon at every size it is drawn in
#   share/applications/, share/metainfo/ the desktop entry and AppStream data
include(GNUInstallDirs)

set(LETTERFALL_APP_ID net.letterfall.Letterfall)

install(TARGETS letterfall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/letterfall)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/letterfall-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${LETTERFALL_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${LETTERFALL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${LETTERFALL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME letterfall)
set(CPACK_PACKAGE_VENDOR "The Letterfall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Crossword-style word puzzle game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Letterfall developers <letterfall@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_GENERATOR DEB)
include(CPack)
