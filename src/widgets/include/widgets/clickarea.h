// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A control that acts on a click: the left button pressed and released over it. A release
// elsewhere, the second press of a double click and every other button do nothing. It never
// takes the keyboard focus, so no action is reachable from the keyboard.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget *parent);

    // Whether a click does anything at all: pictures that only decorate act on none.
    bool actsOnClick() const;

    // Whether a click leads out of the program to a web page, which a screen reader announces
    // as a link rather than a button.
    bool opensLink() const { return m_opensLink; }
    void setOpensLink(bool opens) { m_opensLink = opens; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_armed = false;
    bool m_opensLink = false;
};
