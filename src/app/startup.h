#pragma once

class QApplication;

// What start-up does before the main window is made: the application title from the
// executable's name (before the first window, so it becomes the window class that task bars
// group by) and the program icon.
void prepareApplication(QApplication &app);
