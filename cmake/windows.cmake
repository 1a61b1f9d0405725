# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# The Windows build: the same program from the same sources, with Windows' own file reading,
# frame, fonts and session end behind the platform headers. Qt is a static cross build
# (scripts/windows makes it), so there is no Qt Test, no X11 and no fontconfig here.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)

# The shared target lists name the X11 and fontconfig libraries; on Windows they stand for nothing.
foreach(name XCB FONTCONFIG)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
endforeach()

# phpd_use_windows_sources(<target> <file.cpp>...)
# Builds <target> with file_win.cpp in place of each file.cpp given: the Windows variant of a
# platform module, behind the same header.
function(phpd_use_windows_sources target)
  get_target_property(sources ${target} SOURCES)
  foreach(posix IN LISTS ARGN)
    string(REGEX REPLACE "\\.cpp$" "_win.cpp" windows "${posix}")
    list(TRANSFORM sources REPLACE "^${posix}$" "${windows}")
    # The shared header is listed among the layer's sources already, for AUTOMOC.
  endforeach()
  set_target_properties(${target} PROPERTIES SOURCES "${sources}")
endfunction()

# Windows 10 and later, as Qt 6 itself: the API the platform modules may use.
add_compile_definitions(WINVER=0x0A00 _WIN32_WINNT=0x0A00 UNICODE _UNICODE NOMINMAX
                        WIN32_LEAN_AND_MEAN)

# One .exe with no DLLs beyond Windows' own, the test programs too: the C++ runtime is linked in.
add_link_options(-static)
# Windows 10 or later in the PE header too: mingw's linker writes 5.2 (Windows Server 2003).
add_link_options(LINKER:--major-subsystem-version,10,--minor-subsystem-version,0
                 LINKER:--major-os-version,10,--minor-os-version,0)

# Who publishes the program: the version resource's CompanyName and LegalCopyright, and the
# installer's uninstall entry (scripts/windows reads it from the cache).
set(PHPD_PUBLISHER "PHP Dersleri Ekibi" CACHE INTERNAL "The publisher Windows shows")
set(PHPD_COPYRIGHT_YEARS 2026)
# The application manifest that the program's resource script embeds.
set(PHPD_MANIFEST ${CMAKE_BINARY_DIR}/php-dersleri.exe.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/php-dersleri.exe.manifest.in ${PHPD_MANIFEST}
               @ONLY)
# windres names no depfile of the files a resource script embeds: their sums, written into the
# script as a comment, make a change to either rebuild it.
file(SHA256 ${PHPD_MANIFEST} PHPD_MANIFEST_SHA256)
file(SHA256 ${CMAKE_SOURCE_DIR}/assets/mainicon.ico PHPD_ICON_SHA256)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/assets/mainicon.ico)

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../tests/windows ${CMAKE_BINARY_DIR}/tests/windows)
