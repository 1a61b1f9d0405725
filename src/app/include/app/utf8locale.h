// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Qt takes its locale from the environment when the application object is made, and needs its
// character type to be UTF-8. Where the environment's is not (an environment with no LANG at
// all is the "C" locale, ASCII), Qt 6.8 switches to a UTF-8 one itself and says so in four lines
// at every start. Held while the application object is made, this makes that switch first and
// silently, through LC_CTYPE; the variable is put back as it was when it goes, so the programs
// the reader starts (the opener of a web address) get the environment it was given.
class Utf8CharacterType final {
public:
    Utf8CharacterType();
    ~Utf8CharacterType();
    Utf8CharacterType(const Utf8CharacterType &) = delete;
    Utf8CharacterType &operator=(const Utf8CharacterType &) = delete;

private:
    bool m_set = false;
    bool m_had = false;
    std::string m_old;
};
