#pragma once

#include <QString>

// The program's title, made from its executable's file name: the folder dropped, the name cut
// at its first dot, every character but the first in lower case ("LESSONS.V2.EXE" -> "Lessons").
QString applicationTitle(const QString &executablePath);

// The error box's text: a full stop is added when the message is not empty and its last
// character sorts above "." (so "...failed" gets one and "done." or "a)" do not get another).
QString errorBoxText(const QString &message);
