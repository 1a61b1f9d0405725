#include "ana/tform1.h"
#include "app/application.h"
#include "app/apptitle.h"
#include "app/sessionend.h"

#include <QIcon>

int main(int argc, char **argv) {
    Application app(argc, argv);
    // Before the first window: the title becomes the window class that task bars group by.
    Application::setApplicationName(applicationTitle(Application::applicationFilePath()));
    Application::setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));

    TForm1 Form1;
    SessionEnd sessionEnd(&Form1);
    Form1.show();
    Application::exec();
    // Every end is a normal end: there is nothing to save and nothing that can fail.
    return 0;
}
