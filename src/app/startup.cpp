#include "app/startup.h"

#include "app/apptitle.h"

#include <QApplication>
#include <QIcon>

void prepareApplication(QApplication &app) {
    QApplication::setApplicationName(applicationTitle(QApplication::applicationFilePath()));
    app.setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
}
