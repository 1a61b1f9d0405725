#pragma once

class QString;

// The modal error box: the message with its full stop, the application title as caption, the
// stop icon and one OK button. Every window of the program takes no input while it is up. Its
// frame offers to close it and nothing else; a window manager that minimises it all the same
// (and with it the window it belongs to) sees both come back at once, since nothing else in
// the program can be used until the box is answered.
void showErrorBox(const QString &message);
