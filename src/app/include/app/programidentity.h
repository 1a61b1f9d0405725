// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

class QApplication;
class QWidget;

// Who the program is to the desktop. Before the main window: the application title from the
// executable's name (before the first window, so it becomes the window class that task bars
// group by), the desktop entry it is started from (on Wayland its name is the app id the
// compositor finds the entry and its icon by), and what a screen reader is told our controls
// are.
void prepareApplication();

// The task-bar entry of the main window: the application title where a bar shows the window's
// icon name (icewm), the caption left as it is. Before the window is shown.
void nameTaskBarEntry(QWidget &window);

// The program icon for the task bar and the window switcher. Decoding it is not needed for the
// first frame, so start-up gives it once that frame is shown.
void giveProgramIcon(QApplication &app);
