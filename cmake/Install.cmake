# The installed layout: the programs in bin/, the design data and the
# generated pictures and sounds under share/misesaki/, the menu entry, icons,
# AppStream metainfo and man pages where the desktop looks for them. The game
# finds its folders relative to its own binary (engine/Paths.cpp).

include(GNUInstallDirs)

set(MISESAKI_VERSION 0.1.0)
set(MISESAKI_APP_ID jp.misesaki.misesaki)
set(MISESAKI_SHARE ${CMAKE_INSTALL_DATADIR}/misesaki)
set(MISESAKI_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# Lets a program of this build tree tell itself apart from an installed one.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/engine/Paths.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS MISESAKI_BUILD_TREE="${PROJECT_BINARY_DIR}")

install(TARGETS misesaki savetool datacheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${MISESAKI_SHARE}/data)
# The generator's caches and contact sheets stay in the build.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${MISESAKI_SHARE}/assets
  PATTERN "contact*" EXCLUDE
  PATTERN ".*" EXCLUDE
  PATTERN "*.stamp" EXCLUDE)
foreach(size IN LISTS MISESAKI_ICON_SIZES)
  install(FILES ${PROJECT_BINARY_DIR}/assets/atlas/ResourceAtlas/app_icon_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME misesaki.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/dist/${MISESAKI_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# AppStream wants a screenshot on the web; the same picture ships beside the
# data so that it can be put there.
set(MISESAKI_SCREENSHOT_URL "https://misesaki.jp/screenshots/shop.png"
  CACHE STRING "Where the AppStream screenshot is published")
configure_file(${PROJECT_SOURCE_DIR}/dist/${MISESAKI_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/dist/${MISESAKI_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dist/${MISESAKI_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The picture itself is drawn at install time by the game being installed.
install(CODE "set(MISESAKI_GAME \"$<TARGET_FILE:misesaki>\")
  set(MISESAKI_WORK \"${PROJECT_BINARY_DIR}/screenshot\")
  set(MISESAKI_SHOT \"${MISESAKI_SHARE}/screenshots/shop.png\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cmake)

# Man pages from each program's --help, when help2man is there.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(_pages)
  set(_name_misesaki "an idle story game of one summer at a seaside sweets shop")
  set(_name_savetool "print a misesaki save and convert its stored values")
  set(_name_datacheck "check misesaki's design data against its pictures and sounds")
  foreach(program misesaki savetool datacheck)
    set(_page ${PROJECT_BINARY_DIR}/man/${program}.1)
    # Compressed without a time stamp, as Debian ships them.
    add_custom_command(OUTPUT ${_page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${HELP2MAN} --no-info --no-discard-stderr
              --version-string=${MISESAKI_VERSION} "--name=${_name_${program}}"
              --output=${_page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${_page}
      DEPENDS ${program}
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND _pages ${_page}.gz)
  endforeach()
  add_custom_target(manpages ALL DEPENDS ${_pages})
  install(FILES ${_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no man pages (scripts/setup installs it)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
