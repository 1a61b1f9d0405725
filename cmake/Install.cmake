# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Installing the reader as a desktop program (`cmake --install`, and debian/rules through it).
#
# The reader finds its lessons relative to its working directory, so the menu entry has to start
# it in the folder that holds the installed dersler/. That folder depends on the prefix the files
# are really installed under, which `cmake --install --prefix` may choose after configuring, so
# the entry and the manual page are written at install time (InstallEntry.cmake). Compressing
# the manual page and the changelog is the distribution's business (dh_compress does it).
include(GNUInstallDirs)

set(PHPD_HOMEPAGE_URL "${PHPD_SITE_BASE_URL}/" CACHE STRING "Home page named in the AppStream metadata")
set(PHPD_SCREENSHOTS_URL "${PHPD_SITE_BASE_URL}/php-dersleri/screenshots" CACHE STRING
    "Where docs/contents.png, lesson.png and courses.png are published, for the AppStream metadata")

set(phpd_docdir ${CMAKE_INSTALL_DATADIR}/doc/php-dersleri)

# The program links only libraries of the system, from the system's folders: the run path
# relative to the executable that Qt's project setup gives it would only widen where libraries
# are looked for.
set_target_properties(php-dersleri PROPERTIES INSTALL_RPATH "")

# The course, byte for byte as shipped: the reader decodes Windows-1254 itself.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dersler DESTINATION ${CMAKE_INSTALL_DATADIR}/php-dersleri
        FILES_MATCHING PATTERN "*.txt")

install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/debian/changelog
        DESTINATION ${phpd_docdir})

# The freedesktop.org side: menu entry, metainfo, icons, manual page.
if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${PHPD_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${PHPD_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${PHPD_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 16 32 48 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/php-dersleri-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME php-dersleri.png)
  endforeach()

  install(CODE "
    set(PHPD_SOURCE_DIR [[${PROJECT_SOURCE_DIR}]])
    set(PHPD_VERSION [[${PROJECT_VERSION}]])
    set(PHPD_MAN_DATE [[${PHPD_MAN_DATE}]])
    set(PHPD_APP_ID [[${PHPD_APP_ID}]])
    set(PHPD_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
    set(PHPD_DATADIR [[${CMAKE_INSTALL_DATADIR}]])
    set(PHPD_MANDIR [[${CMAKE_INSTALL_MANDIR}]])
  ")
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallEntry.cmake)
endif()
