#pragma once

#include <QString>
#include <QWidget>

// Names a control after the layout (so it can be found by name) and puts it at its position.
template <typename Control>
Control *place(Control *control, const QString &name, int left, int top) {
    control->setObjectName(name);
    control->move(left, top);
    // Controls may be made after their parent is shown, and then are hidden unless told.
    control->show();
    return control;
}

template <typename Control> Control *place(Control *control, const char *name, int left, int top) {
    return place(control, QString::fromLatin1(name), left, top);
}
