// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "widgets/errorbox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

class StayUp final : public QObject {
public:
    explicit StayUp(QWidget *box) : m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Put off to the next turn of the event loop, past the handling of this change; with the
        // box as context, the call is dropped if the box is gone by then.
        if (watched == m_box && event->type() == QEvent::WindowStateChange && m_box->isMinimized())
            QTimer::singleShot(0, m_box, [box = m_box] {
                if (QWidget *owner = box->parentWidget())
                    owner->window()->setWindowState(owner->window()->windowState() &
                                                    ~Qt::WindowMinimized);
                box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
                box->show();
                box->activateWindow();
            });
        return false;
    }

private:
    QWidget *m_box;
};

} // namespace

void showErrorBox(const QString &message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), errorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // Declared after its parent, so it is destroyed first and the box does not delete it again.
    const StayUp stayUp(&box);
    box.exec();
}

QString errorBoxText(const QString &message) {
    // Compared by character code: "code 5" gains a stop (53 against 46), "Stop!" (33) does not.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
