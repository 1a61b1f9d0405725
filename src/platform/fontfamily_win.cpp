// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/fontfamily.h"

// Windows has no font configuration to load: its font mapper is part of the system.
void preloadFamilies(std::vector<std::string>) {}

// Windows has the layout's fonts (Verdana, Arial, MS Sans Serif), and its font mapper stands
// in for any that is missing: the family is asked for by its own name.
QString substituteFamily(const char *) {
    return {};
}
