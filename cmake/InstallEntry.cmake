# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Install-time part of Install.cmake: the menu entry and the manual page name the folders the
# files are really installed under.
# Runs inside cmake_install.cmake, where CMAKE_INSTALL_PREFIX is the prefix of this install.

function(phpd_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# One argument of a desktop entry's Exec key: quoted where the entry format needs it, then
# escaped as the string the key's value is.
function(phpd_exec_argument out arg)
  if(NOT arg MATCHES "^[A-Za-z0-9_./+=:,@-]+$")
    string(REPLACE "\\" "\\\\" arg "${arg}")
    string(REPLACE "\"" "\\\"" arg "${arg}")
    string(REPLACE "`" "\\`" arg "${arg}")
    string(REPLACE "$" "\\$" arg "${arg}")
    set(arg "\"${arg}\"")
  endif()
  string(REPLACE "\\" "\\\\" arg "${arg}")
  string(REPLACE "%" "%%" arg "${arg}")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()

function(phpd_install_file path)
  message(STATUS "Installing: ${path}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${path}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

phpd_full_path(bindir "${PHPD_BINDIR}")
phpd_full_path(datadir "${PHPD_DATADIR}")
phpd_full_path(mandir "${PHPD_MANDIR}")
set(course "${datadir}/php-dersleri")
if(course MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break, which no menu entry can name")
endif()

# Path= is enough for most launchers; env --chdir also serves those that ignore it.
set(PHPD_ENTRY_TRYEXEC "${bindir}/php-dersleri")
string(REPLACE "\\" "\\\\" PHPD_ENTRY_TRYEXEC "${PHPD_ENTRY_TRYEXEC}")
string(REPLACE "\\" "\\\\" PHPD_ENTRY_PATH "${course}")
phpd_exec_argument(chdir "--chdir=${course}")
phpd_exec_argument(program "${bindir}/php-dersleri")
set(PHPD_ENTRY_EXEC "env ${chdir} ${program}")
set(entry "$ENV{DESTDIR}${datadir}/applications/${PHPD_APP_ID}.desktop")
configure_file("${PHPD_SOURCE_DIR}/packaging/${PHPD_APP_ID}.desktop.in" "${entry}" @ONLY
               NO_SOURCE_PERMISSIONS)
phpd_install_file("${entry}")

set(PHPD_FULL_COURSE_DIR "${course}")
string(REPLACE "\\" "\\\\" PHPD_FULL_COURSE_DIR "${PHPD_FULL_COURSE_DIR}")
string(REPLACE "-" "\\-" PHPD_FULL_COURSE_DIR "${PHPD_FULL_COURSE_DIR}")
set(page "$ENV{DESTDIR}${mandir}/man1/php-dersleri.1")
configure_file("${PHPD_SOURCE_DIR}/packaging/php-dersleri.1" "${page}" @ONLY NO_SOURCE_PERMISSIONS)
phpd_install_file("${page}")
