#pragma once

class QApplication;

// Before the application object: in a Wayland session, X11 where XWayland offers it (see
// preferredPlatform); a platform the user names wins.
void choosePlatform(int argc, char **argv);

// What start-up does before the main window is made: the application title from the
// executable's name (before the first window, so it becomes the window class that task bars
// group by), and what a screen reader is told about our controls.
void prepareApplication(QApplication &app);

// The program icon for the task bar and the window switcher. Decoding it is not needed for the
// first frame, so start-up gives it once that frame is shown.
void giveProgramIcon(QApplication &app);
