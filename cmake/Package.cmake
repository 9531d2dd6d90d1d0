# Manual pages, the Debian copyright and changelog, and the .deb that CPack makes of the
# install tree (scripts/package builds it).

# Debian wants manual pages and the changelog compressed, and without a time stamp in the
# gzip header so that the same sources give the same package. Each carries the version of
# project(), filled in here.
set(fli_doc_out ${CMAKE_BINARY_DIR}/doc)
set(fli_compressed)
foreach(src data/man/fli2011.1 data/man/fli-formula.1 data/debian/changelog)
    get_filename_component(name ${src} NAME)
    set(filled ${CMAKE_BINARY_DIR}/${src})
    configure_file(${src}.in ${filled} @ONLY)
    set(out ${fli_doc_out}/${name}.gz)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${fli_doc_out}
        COMMAND sh -c "gzip -9nc \"$0\" >\"$1\"" ${filled} ${out}
        DEPENDS ${filled}
        VERBATIM)
    list(APPEND fli_compressed ${out})
endforeach()
add_custom_target(fli-docs ALL DEPENDS ${fli_compressed})

install(FILES ${fli_doc_out}/fli2011.1.gz ${fli_doc_out}/fli-formula.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${fli_doc_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fli2011)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "ФЛИ-2011 team <team@fli-2011.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deposit calculator with monthly compound growth")
# Lines of at most 80 characters in the control file: the line breaks are kept.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for deposits in the 2011 ФЛИ scheme. Type a
deposit sum, pick a monthly percentage and a term in months: at once the
program lists the deposit month by month, shows the final amount on a
seven-segment read-out and draws the growth in a chart window. A bonus panel
adds a percentage bonus to an amount.

The package also holds fli-formula, which evaluates the calculator's formula
language on the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://fli-2011.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the calculator loads at run time, which dpkg-shlibdeps cannot see in the binaries:
# Qt's platform plugins (xcb, wayland), Qt's Russian texts for the standard buttons, and
# the fonts that the program's Windows font names are mapped to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2")
include(CPack)
