// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "app/displaychoice.h"

// Held while the application object is made, which is when Qt connects to the display. Where it
// cannot, Qt ends the process with an abort (a core dump) after a page of advice about
// reinstalling; instead the program says in one line that it cannot reach the display and exits
// with status 1. Qt's messages of a start that succeeds are passed on once it has.
class ConnectingToDisplay final {
public:
    explicit ConnectingToDisplay(const PlatformArguments &arguments);
    ~ConnectingToDisplay();
    ConnectingToDisplay(const ConnectingToDisplay &) = delete;
    ConnectingToDisplay &operator=(const ConnectingToDisplay &) = delete;

    // The application object is made: what was held back goes out now.
    void connected();
};
