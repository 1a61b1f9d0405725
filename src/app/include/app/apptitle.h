// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's title, made from its executable's file name: the folder dropped, the name cut
// at its first dot, every character but the first in lower case ("LESSONS.V2.EXE" -> "Lessons").
QString applicationTitle(const QString &executablePath);
