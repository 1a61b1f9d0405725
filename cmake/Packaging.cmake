# Installing the reader as a desktop program, and the Debian package made from that install.
#
# The reader finds its lessons relative to its working directory, so the menu entry has to start
# it in the folder that holds the installed dersler/. That folder depends on the prefix the files
# are really installed under, which `cmake --install --prefix` and CPack may choose after
# configuring, so the entry and the manual page are written at install time (PackagingInstall.cmake).
include(GNUInstallDirs)

set(PHPD_APP_ID com.tolvarin.php-dersleri)
set(PHPD_MAINTAINER "PHP Dersleri Team <php-dersleri@tolvarin.com>")
# The newest entry of packaging/changelog is the release the package and the metainfo describe.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog phpd_changelog_top LIMIT_COUNT 1)
if(NOT phpd_changelog_top MATCHES "^php-dersleri \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog must begin with the entry for version ${PROJECT_VERSION}")
endif()
# Its date, PHPD_RELEASE_DATE, is read by Reproducible.cmake.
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

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${phpd_docdir})

# The freedesktop.org side: menu entry, metainfo, icons, manual page, Debian extras.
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

  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME php-dersleri)

  install(CODE "
    set(PHPD_SOURCE_DIR [[${PROJECT_SOURCE_DIR}]])
    set(PHPD_VERSION [[${PROJECT_VERSION}]])
    set(PHPD_MAN_DATE [[${PHPD_MAN_DATE}]])
    set(PHPD_APP_ID [[${PHPD_APP_ID}]])
    set(PHPD_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
    set(PHPD_DATADIR [[${CMAKE_INSTALL_DATADIR}]])
    set(PHPD_MANDIR [[${CMAKE_INSTALL_MANDIR}]])
    set(PHPD_DOCDIR [[${phpd_docdir}]])
  ")
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PackagingInstall.cmake)
endif()

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME php-dersleri)
set(CPACK_PACKAGE_VENDOR "PHP Dersleri Team")
set(CPACK_PACKAGE_CONTACT "${PHPD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline reader for a course of 107 PHP lessons in Turkish")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop reader for an offline PHP course: one fixed window lists the titles
of all 107 lessons in four columns, a click on a title shows the lesson's text,
and the courses page links to the publisher's web site. The lessons are in
Turkish and are installed with the program; the menu entry opens them.
.
A course folder of one's own is read by starting the reader from the folder
that holds its dersler/ folder.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PHPD_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lessons look their best in the fonts the window asks for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
# CPack's DEB generator makes root the owner of every entry and writes them in order of their
# names; their times are the files' unless SOURCE_DATE_EPOCH is set as it runs, which
# PackagingCPack.cmake sees to.
set(CPACK_PHPD_SOURCE_DATE_EPOCH ${PHPD_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingCPack.cmake)
include(CPack)
