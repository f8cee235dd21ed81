# The Debian package (scripts/package runs cpack). Its library dependencies
# come from dpkg-shlibdeps on the installed binaries, so they name the
# runtime packages the programs link, never the -dev ones. The fonts are
# read from their Debian paths at run time and are listed by hand.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME misesaki)
set(CPACK_PACKAGE_VERSION ${MISESAKI_VERSION})
set(CPACK_PACKAGE_CONTACT "misesaki developers <dev@misesaki.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle story game at an old seaside sweets shop")
set(CPACK_PACKAGE_DESCRIPTION "Misesaki no Natsu: one August at a small sweets shop in a\n\
seaside town. Visitors drop by the shop front even while the game is closed.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-motoya-l-maruberi, fonts-mplus, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
include(CPack)
