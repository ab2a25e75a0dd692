# SPDX-License-Identifier: MIT
# Installing the game like any desktop game: the program in bin/, its data in
# share/wordwheel/, a desktop entry, hicolor icons, AppStream metadata and the licences of
# what it ships; `make deb` packs the same tree with CPack. Everything a desktop looks up
# is named by WW_APP_ID, the game's reverse-DNS id.

# The icons are the home screen's emblem drawn by the game's own renderer, once per size.
add_executable(wordwheel_icon tools/icon/main.cpp)
target_link_libraries(wordwheel_icon PRIVATE ww_scenes ww_engine_sdl)
set(WW_ICON_SIZES 16 24 32 48 64 128 256)
set(WW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${WW_ICON_SIZES})
    list(APPEND icon_files ${WW_ICON_DIR}/${size}x${size}/apps/${WW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env
        LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
        $<TARGET_FILE:wordwheel_icon> ${WW_ICON_DIR} ${WW_APP_ID} ${WW_ICON_SIZES}
    DEPENDS wordwheel_icon
    COMMENT "Drawing the application icons")
add_custom_target(icons ALL DEPENDS ${icon_files})

# Installed, the game finds its data from its own place (WW_INSTALLED_ASSETS), so any
# prefix works and a DESTDIR staging runs as it is.
install(TARGETS wordwheel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wordwheel)
install(FILES dist/${WW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Placeholders until the game has a site of its own; packagers set them on the command line.
set(WW_HOMEPAGE "https://wordwheel.example.org/" CACHE STRING "The game's homepage")
set(WW_SCREENSHOT_URL "https://wordwheel.example.org/screenshots" CACHE STRING
    "Where the pictures of dist/screenshots are published (no trailing slash)")
set(WW_BUGTRACKER "https://wordwheel.example.org/issues" CACHE STRING
    "The issue tracker, where players send word-reports.txt")
configure_file(dist/${WW_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${WW_APP_ID}.metainfo.xml
    @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${WW_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${WW_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(DIRECTORY dist/licenses/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES assets/definitions-LICENSE.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}
    RENAME WordNet.txt)

# `make deb`: the same tree as a Debian package. dpkg-shlibdeps names the libraries the
# program links to (SDL2 and its companions, fontconfig, OpenSSL, SQLite, the C++ runtime);
# the fonts are found at run time, so they are declared by hand: one to draw with, and the
# two a player may choose in the settings (recommended: the game draws without them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordwheel)
set(CPACK_PACKAGE_VENDOR "The wordwheel developers")
set(CPACK_PACKAGE_CONTACT "The wordwheel developers <wordwheel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle game: spell the words hidden in the wheel")
set(CPACK_PACKAGE_DESCRIPTION "Letters stand on a wheel. Drag across them to spell words: answers fill
the board, other real words fill the bonus bar and pay out rubies, which
buy hints. 895 levels in 10 worlds; progress is saved as you play.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WW_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-open-sans | fonts-dejavu-core")
# Reading aloud speaks through the speech-dispatcher daemon and its espeak-ng voice. The
# game plays without them (silently, said once in the log), so they are recommended: apt
# installs them by default, and a player who needs no speech may leave them out.
# The two fonts the settings offer besides the default.
list(APPEND WW_DEB_RECOMMENDS fonts-sil-andika fonts-opendyslexic)
list(APPEND WW_DEB_RECOMMENDS speech-dispatcher speech-dispatcher-espeak-ng)
list(JOIN WW_DEB_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
include(CPack)
