// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <vector>

// Starts finding the stand-ins for `families` (see substituteFamily) on a thread of its own.
// Loading the desktop's font configuration is the largest single cost of a start (tens of
// milliseconds of parsing configuration files), and nothing needs it until the window's fonts
// are made: begun before the connection to the display is made, it is done by then.
void preloadFamilies(std::vector<std::string> families);

// The installed family that stands in for `family`: the family itself where it is installed,
// otherwise the look-alike the desktop's font configuration names for it (Verdana -> DejaVu
// Sans, Arial -> Liberation Sans). Empty when the configuration names none.
QString substituteFamily(const char *family);
