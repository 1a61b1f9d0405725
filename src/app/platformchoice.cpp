/*
 * Picks a Qt platform purely from the facts and arguments handed in, without reading the
 * environment.
 */
#include "app/platformchoice.h"

std::string preferredPlatform(const SessionFacts &session) {
    if (!session.qtPlatform.empty() || session.platformArgument)
        return {};
    // With waylandDisplay "wayland-0", an x11Display of ":0" gives "xcb", an empty one "wayland".
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    if (!wayland)
        return {};
    return session.x11Display.empty() ? "wayland" : "xcb";
}

bool namesPlatform(std::span<char *const> arguments) {
    for (const char *argument : arguments) {
        const std::string_view a = argument ? argument : "";
        if (a == "-platform" || a == "--platform")
            return true;
    }
    return false;
}
