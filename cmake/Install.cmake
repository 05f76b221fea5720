# Install layout, desktop integration and the Debian package.
#
#   bin/torvio, bin/torvio-cli
#   lib/torvio/torvio-chart          draws the charts of torvio-cli chart
#   lib/torvio/torvio-fetch          fetches from the net for torvio-cli update
#   share/torvio/                    everything in data/ (Daten, help file, name table)
#   share/applications/torvio.desktop
#   share/icons/hicolor/scalable/apps/torvio.svg
#   share/metainfo/de.torvio.Torvio.metainfo.xml
#   share/man/man1/torvio.1.gz, torvio-cli.1.gz
#   share/bash-completion/completions/torvio-cli
#   share/doc/torvio/                READMEs, copyright, changelog, data licences
#   share/lintian/overrides/torvio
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
# The tests that run the command-line tool's commands in their own process
# find the programs of lib/torvio as the tool does, at ../lib/torvio.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
file(CREATE_LINK ${CMAKE_BINARY_DIR}/src/lib ${CMAKE_BINARY_DIR}/tests/lib SYMBOLIC)

set(TORVIO_WEB_URL "https://torvio.example.org" CACHE STRING
    "Project web address; the AppStream screenshots lie below it at dist/screenshots/")
configure_file(${CMAKE_SOURCE_DIR}/dist/de.torvio.Torvio.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/de.torvio.Torvio.metainfo.xml @ONLY)

# The manual pages and the bash completion are written from the command
# table by torvio-docs, so they say what --help says.
set(dist ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${dist}/changelog @ONLY)
add_custom_command(
  OUTPUT ${dist}/torvio.1.gz ${dist}/torvio-cli.1.gz ${dist}/torvio-cli
         ${dist}/changelog.Debian.gz
  COMMAND torvio-docs ${dist}
  COMMAND gzip -9nf ${dist}/torvio.1 ${dist}/torvio-cli.1
  COMMAND gzip -9n -c ${dist}/changelog > ${dist}/changelog.Debian.gz
  DEPENDS torvio-docs ${dist}/changelog
  VERBATIM)
add_custom_target(manpage ALL DEPENDS ${dist}/torvio-cli.1.gz)

install(TARGETS torvio torvio-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS torvio-chart torvio-fetch RUNTIME DESTINATION lib/torvio)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torvio)
install(FILES dist/torvio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/torvio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/dist/de.torvio.Torvio.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/screenshots/tabelle.png dist/screenshots/import.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/torvio/screenshots)
install(FILES ${dist}/torvio.1.gz ${dist}/torvio-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist}/torvio-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES README.md README.de.md dist/copyright ${dist}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME torvio)
install(FILES tests/fixtures/openfootball/LICENSE.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME LICENSE-openfootball.md)

set(CPACK_PACKAGE_NAME torvio)
set(CPACK_PACKAGE_VENDOR Torvio)
set(CPACK_PACKAGE_CONTACT "Torvio <torvio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bundesliga-Tabellen und -Ergebnisse seit 1963/64")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Torvio keeps the seasons of the 1. Fußball-Bundesliga from 1963/64 on,\n"
       "one text file per season: tables of any matchday with the rules of the\n"
       "time, form curves, results entry and import, a season editor and a\n"
       "command-line tool. The program speaks German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A packaging revision: the package is made apart from the program's own
# sources, so its changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Qt and C++ libraries come from what the programs link; named here only
# what no program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
