// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The modal error box: the message with its full stop, the application title as caption, the
// stop icon and one OK button. Every window of the program takes no input while it is up. Its
// frame offers to close it and nothing else; a window manager that minimises it all the same
// (and with it the window it belongs to) sees both come back at once, since nothing else in
// the program can be used until the box is answered.
void showErrorBox(const QString &message);

// The error box's text: a full stop is added when the message is not empty and its last
// character sorts above "." (so "...failed" gets one and "done." or "a)" do not get another).
QString errorBoxText(const QString &message);
