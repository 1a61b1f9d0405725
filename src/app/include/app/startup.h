#pragma once

#include "app/platformchoice.h"

class QApplication;

// Before the application object: in a Wayland session, X11 where XWayland offers it (see
// preferredPlatform); a platform the user names wins. The application object is made from the
// command line this returns.
PlatformArguments choosePlatform(int argc, char **argv);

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

// What start-up does before the main window is made: the application title from the
// executable's name (before the first window, so it becomes the window class that task bars
// group by), and what a screen reader is told about our controls.
void prepareApplication(QApplication &app);

// The program icon for the task bar and the window switcher. Decoding it is not needed for the
// first frame, so start-up gives it once that frame is shown.
void giveProgramIcon(QApplication &app);
