#pragma once

#include <QWidget>

// A control that acts on a click: the left button pressed and released over it. A release
// elsewhere, the second press of a double click and every other button do nothing. It never
// takes the keyboard focus, so no action is reachable from the keyboard.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_armed = false;
};
