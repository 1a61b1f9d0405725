#include "app/application.h"

#include "platform/fontfamily.h"

namespace {

// Runs before the application object connects to the display: see preloadFontConfiguration.
int &preloadingFonts(int &argc) {
    preloadFontConfiguration();
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(preloadingFonts(argc), argv) {}
