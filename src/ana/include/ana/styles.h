// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/labelstyle.h"

// Every font of the window, resolved once. Verdana and Arial are asked for by name; where the
// desktop lacks them fontconfig's look-alikes stand in.
struct Styles {
    Styles();
    // With the families the fonts are made from already known (the stand-ins' own names).
    Styles(const QString &verdana, const QString &arial);

    // Starts finding the families the fonts are made from, on a thread of its own: the
    // constructor then takes them as they are found.
    static void preloadFamilies();

    QColor pageColour;
    QColor navy;
    QColor windowText;

    LabelStyle verdana13;     // the credit line, and the lesson view's text
    LabelStyle verdana13Bold; // footer commands, course titles
    LabelStyle heading;       // Verdana 11 px bold italic underlined, navy: lesson headings
    LabelStyle item;          // Arial 11 px: lesson titles

    // Verdana 11 px: the courses page's topic links and announcement. Made with that page,
    // after the first frame: one font less to load before the window can be drawn.
    QFont linkFont() const;

private:
    QString m_verdana;
};
