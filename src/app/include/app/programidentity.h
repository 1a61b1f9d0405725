#pragma once

class QApplication;

// Who the program is to the desktop. Before the main window: the application title from the
// executable's name (before the first window, so it becomes the window class that task bars
// group by), and what a screen reader is told our controls are.
void prepareApplication(QApplication &app);

// The program icon for the task bar and the window switcher. Decoding it is not needed for the
// first frame, so start-up gives it once that frame is shown.
void giveProgramIcon(QApplication &app);
