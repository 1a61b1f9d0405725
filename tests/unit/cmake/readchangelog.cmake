# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
# cmake -DCHANGELOG=<file> -P readchangelog.cmake: prints the version and the time stamp
# cmake/Changelog.cmake reads from CHANGELOG, one a line, as the configure step would.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/Changelog.cmake)
phpd_changelog_version(version ${CHANGELOG})
phpd_changelog_timestamp(timestamp ${CHANGELOG})
message("${version}\n${timestamp}")
