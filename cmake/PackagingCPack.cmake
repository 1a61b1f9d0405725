# Read by cpack before it makes a package: its archives stamp every entry, the ar and tar
# headers of the .deb included, with SOURCE_DATE_EPOCH when that is set (else with the files'
# times, the checkout's and the build's), so a plain `cpack` is given the build's time stamp.
# A caller's own SOURCE_DATE_EPOCH is left as it is.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_PHPD_SOURCE_DATE_EPOCH}")
endif()
