# The Debian package (make dist): the program in /usr/games, its art and sound in
# /usr/share/games/trapdoor (found from the program's own folder), the desktop entry, the icons,
# the AppStream metainfo and the manual page made from --help.
set(TRAPDOOR_HOMEPAGE "https://trapdoor.invalid/" CACHE STRING
    "Where the game is published; the metainfo's screenshots are named under it")
string(TIMESTAMP TRAPDOOR_RELEASE_DATE "%Y-%m-%d" UTC)
set(PKG ${CMAKE_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${PKG})
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.trapdoor.Trapdoor.metainfo.xml.in
               ${PKG}/org.trapdoor.Trapdoor.metainfo.xml @ONLY)

add_custom_command(
  OUTPUT ${PKG}/trapdoor.6.gz
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/help-to-man.sh $<TARGET_FILE:trapdoor> ${PROJECT_VERSION} ${PKG}/trapdoor.6
  COMMAND gzip -9nf ${PKG}/trapdoor.6
  DEPENDS trapdoor ${CMAKE_CURRENT_LIST_DIR}/help-to-man.sh
  COMMENT "the manual page from trapdoor --help"
  VERBATIM)
add_custom_command(
  OUTPUT ${PKG}/changelog.gz
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/changelog.sh ${PROJECT_VERSION} ${PKG}/changelog
  COMMAND gzip -9nf ${PKG}/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog.sh
  VERBATIM)
add_custom_target(trapdoor_package_files ALL DEPENDS ${PKG}/trapdoor.6.gz ${PKG}/changelog.gz trapdoor_icons)

install(TARGETS trapdoor RUNTIME DESTINATION games)
install(DIRECTORY ${TRAPDOOR_DATA_DIR}/ DESTINATION share/games/trapdoor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.trapdoor.Trapdoor.desktop DESTINATION share/applications)
install(FILES ${PKG}/org.trapdoor.Trapdoor.metainfo.xml DESTINATION share/metainfo)
foreach(size ${TRAPDOOR_DESKTOP_ICON_SIZES})
  install(FILES ${TRAPDOOR_ICON_DIR}/${size}x${size}/trapdoor.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PKG}/trapdoor.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PKG}/changelog.gz DESTINATION share/doc/trapdoor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trapdoor)
set(CPACK_PACKAGE_VENDOR "The Trapdoor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down action roguelike in pixel art")
set(CPACK_PACKAGE_DESCRIPTION
    "Choose one of eight characters, each with its own shot and special move, and\n"
    "fight down twelve generated cave levels over three worlds to the bosses of\n"
    "levels 4, 8 and 12. Power-ups, companions, shops, unlockable characters and\n"
    "two secret bonus levels.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Trapdoor developers <developers@trapdoor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRAPDOOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
