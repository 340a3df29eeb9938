# What the installed program holds, and its Debian package (scripts/package.sh
# builds it). Paths are fixed below the prefix: the program finds its help
# pages at ../share/benchkeep/help from its bin folder (app/HelpPages.cpp).
# benchkeep-generate is a developer's tool and stays out.
install(TARGETS benchkeep RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION share/benchkeep/help)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BENCHKEEP_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BENCHKEEP_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/benchkeep.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${BENCHKEEP_APP_ID}.svg)
foreach(size ${BENCHKEEP_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/benchkeep-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${BENCHKEEP_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME benchkeep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Norvane)
set(CPACK_PACKAGE_CONTACT "Norvane <support@benchkeep.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://benchkeep.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair shop management, in Thai")
# The first line of Description is the summary; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Benchkeep runs the counter of a repair shop: service jobs from intake to
return, parts and service charges, stock, billing notes, quotations and
the shop's reports. Screens and documents are in Thai, dates in the
Buddhist era, money in baht. One shop is kept in one data file, or on a
PostgreSQL server for several workstations.")
# The libraries come from dpkg-shlibdeps; what it cannot see is named here:
# Qt's platform plugins and SQLite driver and libthai (Qt's Thai line
# breaks), all loaded at run time, and the fonts the screens and documents
# are drawn in (Loma, Laksaman).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, libthai0, fonts-thai-tlwg")
# The PostgreSQL driver for a shop on a server; xdg-utils opens the help pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, xdg-utils")
include(CPack)
