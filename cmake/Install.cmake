# Install layout, desktop integration and the Debian package.
#
#   bin/torvio, bin/torvio-cli
#   share/torvio/                    everything in data/ (Daten, help file, name table)
#   share/applications/torvio.desktop
#   share/icons/hicolor/scalable/apps/torvio.svg
#   share/metainfo/de.torvio.Torvio.metainfo.xml
#   share/man/man1/torvio-cli.1.gz
#   share/doc/torvio/                README, copyright, data licences
#
# The programs find share/torvio from their own folder (../share/torvio). In
# the build folder a link named data beside each executable leads to the
# source tree's data, so no path of this machine is compiled in.
set(CMAKE_INSTALL_DOCDIR share/doc/torvio)
include(GNUInstallDirs)

foreach(dir src/app src/cli)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/${dir}/data SYMBOLIC)
endforeach()

set(TORVIO_WEB_URL "https://torvio.example.org" CACHE STRING
    "Project web address; the AppStream screenshots lie below it at dist/screenshots/")
configure_file(${CMAKE_SOURCE_DIR}/dist/de.torvio.Torvio.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/de.torvio.Torvio.metainfo.xml @ONLY)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/dist/torvio-cli.1.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/dist/torvio-cli.1 > ${CMAKE_BINARY_DIR}/dist/torvio-cli.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/torvio-cli.1
  VERBATIM)
add_custom_target(manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/torvio-cli.1.gz)

install(TARGETS torvio torvio-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torvio)
install(FILES dist/torvio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/torvio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/dist/de.torvio.Torvio.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/torvio-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES tests/fixtures/openfootball/LICENSE.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME LICENSE-openfootball.md)

set(CPACK_PACKAGE_NAME torvio)
set(CPACK_PACKAGE_VENDOR Torvio)
set(CPACK_PACKAGE_CONTACT "Torvio <torvio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bundesliga-Tabellen und -Ergebnisse seit 1963/64")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Torvio keeps the seasons of the 1. Fussball-Bundesliga from 1963/64 on, one text file\n"
       "per season: tables of any matchday with the rules of the time, form curves, results\n"
       "entry and import, a season editor and a command-line tool. The program speaks German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt and C++ libraries, as linked
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
