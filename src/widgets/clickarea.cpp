// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/clickarea.h"

#include <QMetaMethod>
#include <QMouseEvent>

ClickArea::ClickArea(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

bool ClickArea::actsOnClick() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ClickArea::clicked));
}

void ClickArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        m_armed = true;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_armed)
        return;
    m_armed = false;
    // Qt keeps delivering to the pressed control while the button is down, so the position
    // tells whether the release happened over it.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent *event) {
    // Qt turns the second press of a double click into this event. Swallowing it (and not
    // arming) makes the release that follows do nothing, so a double click acts once.
    m_armed = false;
    event->accept();
}
