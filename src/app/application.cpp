// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "ana/styles.h"

namespace {

// Runs before the application object connects to the display, which takes long enough for
// the window's font families to be found meanwhile.
int &preloadingFonts(int &argc) {
    Styles::preloadFamilies();
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(preloadingFonts(argc), argv) {}
