// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which display the program connects to: Qt's platform (X11 or Wayland) chosen before the
// application object is made, and the line a start says when that display cannot be reached.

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

// The one line a start says when Qt cannot connect to the display: `platform` is the platform
// asked for (empty: Qt's default, X11), the displays are the session's variables.
std::string displayFailure(std::string_view program, std::string_view platform,
                           std::string_view waylandDisplay, std::string_view x11Display);

// The first line a start says when Qt has no plugin for the platform asked for (`platform` as
// for displayFailure). Qt's own words follow it: they name the plugins it has.
std::string pluginMissing(std::string_view program, std::string_view platform);

// The command line the application object is made from: the program's own, with a chosen
// platform added as Qt's "-platform NAME". An option binds this process alone, where a variable
// in the environment would be inherited by every program it starts: the opener of a web
// address, and the browser the opener starts, would then run on the reader's platform too.
class PlatformArguments final {
public:
    // `platform` empty: the command line as it is.
    PlatformArguments(int argc, char **argv, std::string platform);
    // The arguments point into the object itself.
    PlatformArguments(const PlatformArguments &) = delete;
    PlatformArguments &operator=(const PlatformArguments &) = delete;

    // As Qt takes them: it removes the options it understands, so both may change.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }
    std::string_view program() const { return m_argc > 0 && m_argv[0] ? m_argv[0] : ""; }
    // The platform the command line names: the one added, or the user's own; empty for none.
    std::string_view platform() const { return m_named; }

private:
    std::string m_option{"-platform"};
    std::string m_platform;
    std::string_view m_named;
    std::vector<char *> m_argv; // ends with a null pointer, as a main's own does
    int m_argc = 0;
};

// Before the application object: in a Wayland session, X11 where XWayland offers it (see
// preferredPlatform); a platform the user names wins. The application object is made from the
// command line this returns.
PlatformArguments choosePlatform(int argc, char **argv);

// displayFailure for this process: the platform `arguments` name, else QT_QPA_PLATFORM's, and
// the session's displays.
std::string displayFailureFor(const PlatformArguments &arguments);
// pluginMissing for this process, as displayFailureFor.
std::string pluginMissingFor(const PlatformArguments &arguments);
