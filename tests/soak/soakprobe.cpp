// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The reader exactly as its own main() starts it, answering "state" on standard input with
// what the soak test cannot see from outside: how many pages are visible and whether a modal
// box is up. Nothing else differs from the program users get.
#include "ana/tform1.h"
#include "app/application.h"
#include "app/programidentity.h"
#include "app/sessionend.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv) {
    Application app(argc, argv);
    prepareApplication();
    TForm1 Form1;
    nameTaskBarEntry(Form1);
    QObject::connect(&Form1, &TForm1::firstFrameShown, &app, [&app] { giveProgramIcon(app); });
    SessionEnd sessionEnd(&Form1);

    QSocketNotifier questions(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&questions, &QSocketNotifier::activated, &Form1, [&Form1, &questions] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            questions.setEnabled(false);
            return;
        }
        int pages = 0;
        for (const char *name : {"Panel1", "Panel2", "Panel3"})
            if (QWidget *page = Form1.findChild<QWidget *>(QString::fromLatin1(name)))
                pages += page->isVisible() ? 1 : 0;
        std::printf("pages=%d box=%d\n", pages, QApplication::activeModalWidget() ? 1 : 0);
        std::fflush(stdout);
    });

    Form1.show();
    Application::exec();
    return 0;
}
