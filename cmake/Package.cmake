# The Debian package, built by `cpack` (scripts/package). The libraries it needs are found
# by dpkg-shlibdeps; the fonts the symbol mapping draws with, and those of every script the
# address formats print (Noto: Latin, Cyrillic, Greek, Arabic, Hebrew, Devanagari, Thai in
# core; Chinese, Japanese and Korean in cjk, recommended for its size), and Qt's translations
# of its standard buttons and dialogs are named here, as nothing links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stampwell)
set(CPACK_PACKAGE_VENDOR "The Stampwell developers")
set(CPACK_PACKAGE_CONTACT "The Stampwell developers <developers@stampwell.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and print envelopes")
set(CPACK_PACKAGE_DESCRIPTION "Stampwell designs and prints envelopes: addresses, text, symbols, clip art,
shapes and lines on a true-to-scale picture of the envelope, placed on the printer
page for the way the printer takes envelopes.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://stampwell.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-dejavu-core, fonts-symbola, fonts-noto-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-image-formats-plugins, cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
