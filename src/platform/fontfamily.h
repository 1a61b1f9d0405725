#pragma once

#include <QString>

// Starts loading the desktop's font configuration on a thread of its own. Loading it is the
// largest single cost of a start (tens of milliseconds of parsing configuration files), and
// nothing needs it until the window's fonts are resolved: begun before the connection to the
// display is made, it is done by then.
void preloadFontConfiguration();

// The installed family that stands in for `family`: the family itself where it is installed,
// otherwise the look-alike the desktop's font configuration names for it (Verdana -> DejaVu
// Sans, Arial -> Liberation Sans). Empty when the configuration names none.
QString substituteFamily(const char *family);
