# Installing the game (cmake --install BUILD --prefix PREFIX) and packaging
# it (cpack -G DEB in the build folder):
#   games/letterfall                     the game (Debian puts games there), which finds its
#   share/letterfall/                    resources: the shipped assets, less the fonts that
#                                        Debian's font packages bring (the game reads those at
#                                        their Debian paths)
#   share/icons/hicolor/NxN/apps/        the icon at every size it is drawn in
#   share/applications/, share/metainfo/ the desktop entry and AppStream data
#   share/man/man6/, share/doc/letterfall/ the manual page, copyright and changelog
# The Debian package is stripped; its debug symbols go to letterfall-dbgsym.
include(GNUInstallDirs)

set(LETTERFALL_APP_ID net.letterfall.letterfall)
# The game's home on the web: the metainfo's homepage and the package's
# maintainer address are on this domain.
set(LETTERFALL_DOMAIN "letterfall.net" CACHE STRING "Domain of the game's home page and mail")
set(LETTERFALL_HOMEPAGE "https://${LETTERFALL_DOMAIN}/")
set(LETTERFALL_MAINTAINER "The Letterfall developers <debian@${LETTERFALL_DOMAIN}>")
set(LETTERFALL_GAMES_DIR games CACHE STRING "Folder under the prefix for the game executable")
# Debian packages providing the fonts the install leaves out (see FontLibrary).
set(LETTERFALL_FONT_PACKAGES "fonts-noto-core, fonts-comfortaa, fonts-font-awesome")

install(TARGETS letterfall RUNTIME DESTINATION ${LETTERFALL_GAMES_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/letterfall
        PATTERN "NotoSans-Regular.ttf" EXCLUDE
        PATTERN "NotoSans-Bold.ttf" EXCLUDE
        PATTERN "Comfortaa-Bold.ttf" EXCLUDE
        PATTERN "FontAwesome.ttf" EXCLUDE
        PATTERN "fonts/README.md" EXCLUDE)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/letterfall-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${LETTERFALL_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${LETTERFALL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/${LETTERFALL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${LETTERFALL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${LETTERFALL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual page and changelog, compressed as Debian wants them (gzip -9n: no
# name or time stamp, so the package builds the same twice).
find_program(LETTERFALL_GZIP gzip)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/letterfall.6 ${packaging_out}/letterfall.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${packaging_out}/copyright @ONLY)
if(LETTERFALL_GZIP)
  foreach(doc letterfall.6 changelog)
    add_custom_command(OUTPUT ${packaging_out}/${doc}.gz
      COMMAND ${LETTERFALL_GZIP} -9nc ${packaging_out}/${doc} > ${packaging_out}/${doc}.gz
      DEPENDS ${packaging_out}/${doc} VERBATIM)
  endforeach()
  add_custom_target(letterfall_docs ALL
    DEPENDS ${packaging_out}/letterfall.6.gz ${packaging_out}/changelog.gz)
  install(FILES ${packaging_out}/letterfall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/letterfall)
endif()
install(FILES ${packaging_out}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/letterfall)

set(CPACK_PACKAGE_NAME letterfall)
set(CPACK_PACKAGE_VENDOR "The Letterfall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword-style word puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
"Letterfall is a relaxed word puzzle. Letters stand on a round tray: swipe
from letter to letter with the mouse or a finger, or type them, to spell a
word. Each word of the level fills its row or column of a small crossword;
other real words are bonus words.

The game has thousands of levels in series and chapters, hints, shuffles
and coins, a daily challenge calendar, a clue mode, word meanings and
sixteen languages, each with its own progress.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LETTERFALL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LETTERFALL_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${LETTERFALL_FONT_PACKAGES}")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_GENERATOR DEB)
include(CPack)
