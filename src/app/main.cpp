// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "ana/tform1.h"
#include "app/application.h"
#include "app/connectingtodisplay.h"
#include "app/displaychoice.h"
#include "app/programidentity.h"
#include "app/sessionend.h"
#include "app/utf8locale.h"

#include <optional>

int main(int argc, char **argv) {
    SessionEnd::catchSignals();
    PlatformArguments arguments = choosePlatform(argc, argv);
    ConnectingToDisplay connecting(arguments);
    std::optional<Utf8CharacterType> utf8(std::in_place);
    Application app(arguments.argc(), arguments.argv());
    utf8.reset();
    connecting.connected();
    prepareApplication();
    TForm1 Form1;
    nameTaskBarEntry(Form1);
    QObject::connect(&Form1, &TForm1::firstFrameShown, &app, [&app] { giveProgramIcon(app); });
    SessionEnd sessionEnd(&Form1);
    Form1.show();
    Application::exec();
    // Every end is a normal end: there is nothing to save and nothing that can fail.
    return 0;
}
