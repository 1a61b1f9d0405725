// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// What assistive technology (a screen reader, through AT-SPI on Linux) is told about the window.
// Qt 6.4 builds each control's interface when the control is shown, whether or not a client
// listens; without one, the events go nowhere.
namespace accessibility {

// Teaches Qt what our own controls are: the window a frame named by its caption, titles and
// commands push buttons, web links links, each with a press action that does what a click
// does; pictures that act as buttons or, doing nothing, images. Call before the first window.
void install();

// Makes `window` the application's frame to a screen reader, named by its caption, where Qt
// would call a plain top-level widget a filler. Before its interface is first asked for: from
// the window's constructor.
void setApplicationWindow(QWidget *window);

// Tells the reader that `page` is now the one on the screen, with its name, as a focus event:
// the keyboard focus itself stays where it is.
void announcePage(QWidget *page);
// Announces `page` as above when its window first becomes active, so that a reader's "where am I"
// at start names the page on the screen and not the frame alone.
void announceAtStart(QWidget *page);

// A name or description for a screen reader that is read through the control's interface when
// the reader asks for it, with no change event: for controls built while their page is hidden.
// An event about a hidden control makes the reader look at it then, and what it learns (that
// the control is not visible) it keeps once the page is shown.
void setQuietName(QWidget *widget, const QString &name);
void setQuietDescription(QWidget *widget, const QString &description);
// What was given above, or the widget's own accessible name or description.
QString quietName(const QWidget *widget);
QString quietDescription(const QWidget *widget);

} // namespace accessibility
