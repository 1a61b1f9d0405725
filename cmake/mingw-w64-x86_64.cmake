# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread and
# C++11 mutexes that Qt relies on). Used to build Qt itself; the program is then built with the
# toolchain file that Qt installs, which chains to this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PHPD_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PHPD_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PHPD_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${PHPD_MINGW_TRIPLE}-windres)

# Libraries and headers only from the mingw tree: a Linux library found by accident would not link.
set(CMAKE_FIND_ROOT_PATH /usr/${PHPD_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
