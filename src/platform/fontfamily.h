#pragma once

#include <QString>

// The installed family that stands in for `family`: the family itself where it is installed,
// otherwise the look-alike the desktop's font configuration names for it (Verdana -> DejaVu
// Sans, Arial -> Liberation Sans). Empty when the configuration names none.
QString substituteFamily(const char *family);
