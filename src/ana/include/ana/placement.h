// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAnyStringView>
#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>

// Names a control after the layout (so it can be found by name), puts it at its position and
// gives it its pointer, if it has one of its own.
template <typename Control>
Control *place(Control *control, QAnyStringView name, int left, int top,
               std::optional<Qt::CursorShape> pointer = {}) {
    control->setObjectName(name.toString());
    control->move(left, top);
    // Set before the control is shown, the pointer costs the display nothing yet.
    if (pointer)
        control->setCursor(*pointer);
    // Controls may be made after their parent is shown, and then are hidden unless told.
    control->show();
    return control;
}

// A text of the layout's tables (UTF-8) as the controls take it.
inline QString tableText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
