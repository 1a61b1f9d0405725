#pragma once

#include <QApplication>

// The application object and the one place that catches: an exception that leaves any event
// handler ends that event's handling and is reported in the error box; the loop carries on.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The modal error box: stop icon, one OK button, the application title as caption.
    static void showErrorBox(const QString &message);
};
