# The release's date, and a build that gives the same bytes from the same commit wherever,
# whenever and by whomever it is made: no clock, folder, time zone, locale or umask of the
# build machine may reach an artefact.
#
# The date is the newest entry's of packaging/changelog, the one the package already states.
# SOURCE_DATE_EPOCH in the environment of the configure step, when set, stands for it in every
# time stamp; PHPD_RELEASE_DATE (the metainfo's release) is always the changelog's.

set(phpd_changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
# A new changelog entry is a new date: configure again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${phpd_changelog})

file(STRINGS ${phpd_changelog} phpd_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
set(phpd_day_re "[A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])")
set(phpd_time_re "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])")
if(NOT phpd_changelog_trailer MATCHES "^ -- .*  ${phpd_day_re} ${phpd_time_re}$")
  message(FATAL_ERROR "packaging/changelog: no date in its first \" -- \" line")
endif()
set(phpd_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND phpd_months "${CMAKE_MATCH_2}" phpd_month)
if(phpd_month EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: no month called ${CMAKE_MATCH_2}")
endif()
math(EXPR phpd_month "${phpd_month} + 1")
math(EXPR phpd_day "${CMAKE_MATCH_1}")
set(phpd_year ${CMAKE_MATCH_3})
# The local time of the entry, less its offset from UTC.
math(EXPR phpd_offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
if(CMAKE_MATCH_7 STREQUAL "+")
  math(EXPR phpd_offset "0 - ${phpd_offset}")
endif()
math(EXPR phpd_utc_seconds
     "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} + ${phpd_offset}")

# Days since 1970-01-01 of a proleptic Gregorian date: years that start in March put the leap
# day last, so a month's first day is a linear function of its number.
set(phpd_y ${phpd_year})
if(phpd_month LESS_EQUAL 2)
  math(EXPR phpd_y "${phpd_y} - 1")
  math(EXPR phpd_m "${phpd_month} + 9")
else()
  math(EXPR phpd_m "${phpd_month} - 3")
endif()
math(EXPR phpd_days "365 * ${phpd_y} + ${phpd_y} / 4 - ${phpd_y} / 100 + ${phpd_y} / 400
                     + (153 * ${phpd_m} + 2) / 5 + ${phpd_day} - 1 - 719468")
math(EXPR phpd_changelog_epoch "${phpd_days} * 86400 + ${phpd_utc_seconds}")

string(LENGTH "${phpd_month}" phpd_digits)
if(phpd_digits EQUAL 1)
  set(phpd_month 0${phpd_month})
endif()
string(LENGTH "${phpd_day}" phpd_digits)
if(phpd_digits EQUAL 1)
  set(phpd_day 0${phpd_day})
endif()
set(PHPD_RELEASE_DATE ${phpd_year}-${phpd_month}-${phpd_day})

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

# The manual page's date, in English as the page is, from the same time in UTC.
set(phpd_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PHPD_SOURCE_DATE_EPOCH})
string(TIMESTAMP PHPD_MAN_DATE "%B %Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${phpd_saved_epoch}")
if(phpd_saved_epoch STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
endif()

# The source and build folders are named in debug information and in every __FILE__; the build
# folder (the later, more particular prefix, which wins where both match) reads as build/ in the
# source tree, wherever the two really are.
# (For the compilers only: the resource compiler takes no such option.)
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")

# mingw's linker writes the link's time into the PE header unless told not to.
if(WIN32)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# phpd_stamp_custom_commands(): custom commands of the current folder run with
# SOURCE_DATE_EPOCH set, whatever the environment of the build. Qt's resource compiler embeds
# each file's modification time, the checkout's, unless the variable says otherwise.
function(phpd_stamp_custom_commands)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
               "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${PHPD_SOURCE_DATE_EPOCH}")
endfunction()
