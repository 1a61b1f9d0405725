# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# Reading debian/changelog, the one place the release's version and date are written, with or
# without Debian's tools: CMakeLists.txt takes the version from it before project(), and
# Reproducible.cmake the date.
#
# phpd_changelog_version(<out> <changelog>): the newest entry's upstream version ("1.0.0" of
# "1.0.0" or "2:1.0.0-3"), which must be numbers and dots, as project(VERSION) wants.
# phpd_changelog_timestamp(<out> <changelog>): the newest entry's date in seconds since the epoch,
# as `dpkg-parsechangelog -STimestamp` gives it; read with dpkg-parsechangelog where it is on the
# PATH, else from the entry's trailer line (" -- Name <mail>  Tue, 22 Dec 2026 12:00:00 +0000",
# the RFC 2822 date Debian policy prescribes) by the same arithmetic.

function(phpd_changelog_version out changelog)
  file(STRINGS ${changelog} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\)")
    message(FATAL_ERROR "${changelog}: the first line names no version: ${first}")
  endif()
  set(version "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
  string(REGEX REPLACE "-[^-]*$" "" version "${version}")
  if(NOT version MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "${changelog}: version ${CMAKE_MATCH_1} is not numbers and dots")
  endif()
  set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Days from 1970-01-01 to the civil date <year>-<month>-<day> of the proleptic Gregorian
# calendar (H. Hinnant's days_from_civil, for years from 0 on).
function(phpd_days_from_civil out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted "${month} + 9")
  else()
    math(EXPR shifted "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yoe "${year} - ${era} * 400")
  math(EXPR doy "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# phpd_changelog_date_to_epoch(<out> <date>): an RFC 2822 date ("Tue, 22 Dec 2026 12:00:00
# +0300", the weekday optional) in seconds since the epoch.
function(phpd_changelog_date_to_epoch out date)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  string(REGEX REPLACE "^[A-Z][a-z][a-z], +" "" bare "${date}")
  if(NOT bare MATCHES
     "^([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "not an RFC 2822 date: '${date}'")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month LESS 0)
    message(FATAL_ERROR "no month ${CMAKE_MATCH_2} in '${date}'")
  endif()
  math(EXPR month "${month} + 1")
  set(year ${CMAKE_MATCH_3})
  # math(EXPR) reads "08" as decimal 8, not as octal.
  set(hour ${CMAKE_MATCH_4})
  set(minute ${CMAKE_MATCH_5})
  set(second ${CMAKE_MATCH_6})
  string(SUBSTRING ${CMAKE_MATCH_7} 0 1 sign)
  string(SUBSTRING ${CMAKE_MATCH_7} 1 2 offset_hours)
  string(SUBSTRING ${CMAKE_MATCH_7} 3 2 offset_minutes)
  phpd_days_from_civil(days ${year} ${month} ${day})
  math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second}
                   - (${sign}1) * (${offset_hours} * 3600 + ${offset_minutes} * 60)")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

function(phpd_changelog_timestamp out changelog)
  find_program(PHPD_PARSECHANGELOG dpkg-parsechangelog)
  if(PHPD_PARSECHANGELOG)
    execute_process(COMMAND ${PHPD_PARSECHANGELOG} -l ${changelog} -STimestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 trailer)
    if(NOT trailer MATCHES "^ -- .*>  (.*[^ ]) *$")
      message(FATAL_ERROR "${changelog}: the newest entry's trailer names no date: ${trailer}")
    endif()
    phpd_changelog_date_to_epoch(epoch "${CMAKE_MATCH_1}")
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()
