# Installation in the freedesktop layout and a Debian package through CPack.
include(GNUInstallDirs)

install(TARGETS vexmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The usage text is opened by its bare name in the working folder; the menu
# entry starts the program in this folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/vexmira.txt OPTIONAL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vexmira)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vexmira.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/resources/vexmira.desktop.in
               ${PROJECT_BINARY_DIR}/vexmira.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexmira.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_PACKAGE_NAME vexmira)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Vexmira developers <vexmira@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour samples on screen and printer, and device information")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program links (C++ runtime, Qt with its SVG module,
# libcups) come from dpkg-shlibdeps; the fonts the sheets are drawn in and
# Qt's Japanese translations, loaded at start-up, are named here, as nothing
# links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
