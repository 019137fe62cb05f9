# Installation in the freedesktop layout and a Debian package through CPack.
include(GNUInstallDirs)

install(TARGETS vexmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, and the package through
# CPACK_STRIP_FILES) strips the program as Debian's dh_strip does: besides
# the symbols, the compilers' .comment and the .note section go.
if(CMAKE_STRIP)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
                              --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vexmira\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
# The usage text is opened by its bare name in the working folder; the menu
# entry starts the program in this folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/vexmira.txt OPTIONAL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vexmira)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vexmira.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/resources/${VEXMIRA_APP_ID}.desktop.in
               ${PROJECT_BINARY_DIR}/${VEXMIRA_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VEXMIRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres list: name, summary, description, screenshots.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${VEXMIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# bash-completion loads completions/<command> the first time the command
# is completed.
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/vexmira.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vexmira)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/deb/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# lintian's overrides, each with its reason, for an installation under /usr
# (the package's).
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/deb/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vexmira)
endif()

# The manual page and the package's changelog go in compressed with
# `gzip -9n` as Debian wants them: best compression, and no file name or
# time stamp inside, so that the same source gives the same bytes.
find_program(VEXMIRA_GZIP gzip REQUIRED)
function(vexmira_gzip_file source output)
  get_filename_component(plain ${output} NAME_WLE)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${plain}
    COMMAND ${VEXMIRA_GZIP} -9nf ${folder}/${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${plain}"
    VERBATIM)
endfunction()
vexmira_gzip_file(${PROJECT_SOURCE_DIR}/man/vexmira.1 ${PROJECT_BINARY_DIR}/man/vexmira.1.gz)
vexmira_gzip_file(${PROJECT_SOURCE_DIR}/packaging/deb/changelog
                  ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
add_custom_target(vexmira_compressed_docs ALL
  DEPENDS ${PROJECT_BINARY_DIR}/man/vexmira.1.gz ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/vexmira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME vexmira)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Vexmira developers <dev@vexmira.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour samples on screen and printer, and device information")
# The extended description: CPack puts it under the summary, each line
# indented and the empty line written " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Vexmira draws colour samples on the screen and prints the very same
samples on the current printer, so that you can compare how colours,
hatch fill patterns and the printable area of the paper come out on each
device. It also reports the screen's and the printer's resolution,
sizes, margins, paper names, printers and fonts, and writes that report
to an information file.

Its pages show the 16 standard colours with 8 fill patterns, a gradation
of up to 16 colours, a colour list of your own, the 140 named web colours
and the printable area of the paper. The same sheets can be printed or
exported to PNG and PDF from the command line. The user interface is
Japanese.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision, as in packaging/deb/changelog: 4.1.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvane.example.com/vexmira/")
# The program goes in without its symbol tables (no -dbgsym package).
set(CPACK_STRIP_FILES ON)
# Folders the package creates are rwxr-xr-x whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program links (C++ runtime, Qt) come from
# dpkg-shlibdeps; libcups, opened when a queue is first needed, the fonts the
# sheets are drawn in and Qt's Japanese translations, loaded at start-up, are
# named here, as nothing links them; so is libgs-common, whose generic CMYK
# profile the proof always offers. LittleCMS is linked (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-ipafont-gothic, qt6-translations-l10n, libgs-common")
# Qt's Wayland platform plug-in: without it a Wayland desktop (Debian's
# GNOME) runs the window through XWayland, blurred on a scaled screen, and a
# session without XWayland cannot open it at all. Recommended, not required:
# an X11 desktop and the command line do without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
