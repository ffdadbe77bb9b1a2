# "make package": a Debian package of the program (CPack's DEB generator),
# installed under /usr. The libraries it links come from dpkg-shlibdeps; the
# packages it uses at run time without linking them are named here: Qt's
# platform plugins (its windows on X11, and through XWayland on Wayland),
# Qt's French translations (the buttons of the boxes) and the Liberation
# fonts. xdg-open (xdg-utils) hands the linked workbooks to the desktop's
# spreadsheet program, which LibreOffice Calc can be; it also makes fresh
# pictures of them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalmora)
set(CPACK_PACKAGE_VENDOR Brenlo)
set(CPACK_PACKAGE_CONTACT "Brenlo <kalmora@brenlo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Calculs commerciaux, bancaires, financiers, statistiques et utilitaires")
set(CPACK_PACKAGE_DESCRIPTION
    "Kalmora 96 gathers the everyday arithmetic of French administration: VAT,\nmarkups and selling prices, bank discounting, depreciation and loan tables,\ninterest, progressions and small utilities, to the centime, in francs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared libraries (Qt's, libxlsxwriter's) are found by dpkg-shlibdeps;
# libxlsxwriter, which writes the saved workbooks, is named as well.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxlsxwriter4, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc")
include(CPack)
