// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/utf8locale.h"

#include <QtGlobal>

#include <clocale>
#include <cstdlib>
#include <cstring>

#ifndef Q_OS_WIN
#include <langinfo.h>
#include <strings.h>
#endif

namespace {

#ifndef Q_OS_WIN
bool utf8CharacterType() {
    const char *codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}
#endif

} // namespace

Utf8CharacterType::Utf8CharacterType() {
#ifndef Q_OS_WIN
    // A locale the environment names but the system lacks leaves "C", as it does for Qt.
    std::setlocale(LC_ALL, "");
    if (utf8CharacterType())
        return;
    // LC_ALL overrides LC_CTYPE: a user who set it for every category chose it, and Qt says what
    // it does about it.
    if (const char *all = std::getenv("LC_ALL"); all && *all)
        return;
    // The same language in UTF-8 where the system has it, else C.UTF-8: Qt's own choice.
    std::string language = std::setlocale(LC_CTYPE, nullptr);
    language = language.substr(0, language.find_first_of(".@"));
    std::string candidates[] = {language + ".UTF-8", "C.UTF-8"};
    if (language == "C" || language == "POSIX")
        candidates[0] = candidates[1];
    for (const std::string &candidate : candidates) {
        if (!std::setlocale(LC_CTYPE, candidate.c_str()) || !utf8CharacterType())
            continue;
        if (const char *old = std::getenv("LC_CTYPE")) {
            m_had = true;
            m_old = old;
        }
        m_set = setenv("LC_CTYPE", candidate.c_str(), 1) == 0;
        return;
    }
#endif
}

Utf8CharacterType::~Utf8CharacterType() {
#ifndef Q_OS_WIN
    if (!m_set)
        return;
    if (m_had)
        setenv("LC_CTYPE", m_old.c_str(), 1);
    else
        unsetenv("LC_CTYPE");
#endif
}
