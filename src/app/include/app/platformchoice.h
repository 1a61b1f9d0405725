#pragma once

#include <span>
#include <string>
#include <string_view>

// What start-up knows of the session when it picks Qt's platform: the variables as the process
// got them (empty when unset) and whether the command line names a platform itself.
struct SessionFacts {
    std::string_view qtPlatform;     // QT_QPA_PLATFORM
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view sessionType;    // XDG_SESSION_TYPE
    std::string_view x11Display;     // DISPLAY
    bool platformArgument = false;   // -platform on the command line
};

// The platform to ask Qt for, or empty to leave Qt's own choice. In a Wayland session that
// also runs an X server (XWayland) the answer is X11: a Wayland client cannot place its window,
// and the window belongs at the top-left corner, where the X11 window manager puts it and
// reports its frame. Without an X server, Wayland. What the user names always wins.
std::string preferredPlatform(const SessionFacts &session);

// Whether the command line names a platform (-platform NAME).
bool namesPlatform(std::span<char *const> arguments);
