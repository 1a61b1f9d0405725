# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# The release's date, and a build that gives the same bytes from the same commit wherever,
# whenever and by whomever it is made: no clock, folder, time zone, locale or umask of the
# build machine may reach an artefact.
#
# The date is the newest entry's of debian/changelog (cmake/Changelog.cmake reads it, as
# dpkg-buildpackage exports it in SOURCE_DATE_EPOCH). SOURCE_DATE_EPOCH in the environment of the
# configure step, when set, stands for it in every time stamp; PHPD_RELEASE_DATE (the metainfo's
# release) is always the changelog's.

set(phpd_changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
# A new changelog entry is a new version and date: configure again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${phpd_changelog})
phpd_changelog_timestamp(phpd_changelog_epoch ${phpd_changelog})

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(phpd_epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(phpd_epoch ${phpd_changelog_epoch})
endif()
# Cached, for scripts and tests to read.
set(PHPD_SOURCE_DATE_EPOCH ${phpd_epoch} CACHE INTERNAL "Time stamp of every artefact")

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH in place of the clock: the release's day, and the
# manual page's month in English as the page is, both in UTC.
set(phpd_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${phpd_changelog_epoch})
string(TIMESTAMP PHPD_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} ${PHPD_SOURCE_DATE_EPOCH})
string(TIMESTAMP PHPD_MAN_DATE "%B %Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${phpd_saved_epoch}")
if(phpd_saved_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
endif()

# The source and build folders are named in debug information and in every __FILE__; the build
# folder (the later, more particular prefix, which wins where both match) reads as build/ in the
# source tree, wherever the two really are. (dpkg-buildflags adds the same for the source folder
# in a package build; these serve every other build, the Windows one among them.)
# (For the compilers only: the resource compiler takes no such option.) Every target of ours
# links phpd_reproducible, through phpd_warnings or, for the pictures' resources, directly.
add_library(phpd_reproducible INTERFACE)
target_compile_options(phpd_reproducible INTERFACE
                       "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                       "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")

# mingw's linker writes the link's time into the PE header unless told not to.
if(WIN32)
  target_link_options(phpd_reproducible INTERFACE LINKER:--no-insert-timestamp)
endif()

# phpd_stamp_custom_commands(): custom commands of the current folder run with
# SOURCE_DATE_EPOCH set, whatever the environment of the build. Qt's resource compiler embeds
# each file's modification time, the checkout's, unless the variable says otherwise.
function(phpd_stamp_custom_commands)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
               "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${PHPD_SOURCE_DATE_EPOCH}")
endfunction()
