// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/displaychoice.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

[[maybe_unused]] std::string_view variable(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string preferredPlatform(const SessionFacts &session) {
    if (!session.qtPlatform.empty() || session.platformArgument)
        return {};
    // Either sign is enough: sessionType "wayland" with x11Display ":0" gives "xcb", and with no
    // x11Display gives "wayland".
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

PlatformArguments::PlatformArguments(int argc, char **argv, std::string platform)
    : m_platform(std::move(platform)) {
    const std::span<char *const> given{argv, std::size_t(argc > 0 ? argc : 0)};
    // Room for the option, its value and the closing null.
    m_argv.reserve(given.size() + 3);
    for (char *argument : given) {
        m_argv.push_back(argument);
        // Right after the program's name, so that nothing the user typed changes meaning.
        if (m_argv.size() == 1 && !m_platform.empty()) {
            m_argv.push_back(m_option.data());
            m_argv.push_back(m_platform.data());
        }
    }
    // Counted before the null goes in, so argc leaves it out.
    m_argc = static_cast<int>(m_argv.size());
    m_argv.push_back(nullptr);
    // The last named platform wins, and an option without a value after it is ignored. The view
    // refers to the characters, so it outlasts Qt's removal of entries from the array.
    for (int i = 1; i + 1 < m_argc; ++i)
        if (namesPlatform({&m_argv[std::size_t(i)], 1}) && m_argv[std::size_t(i) + 1])
            m_named = m_argv[std::size_t(i) + 1];
}

namespace {

// The program as its lines name it: the file name it was started by.
std::string programName(std::string_view program) {
    const auto slash = program.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? program : program.substr(slash + 1));
    return name.empty() ? "php-dersleri" : name;
}

#ifndef Q_OS_WIN
// The platform this process asks Qt for: the one its command line names, else QT_QPA_PLATFORM's.
std::string_view askedPlatform(const PlatformArguments &arguments) {
    return arguments.platform().empty() ? variable("QT_QPA_PLATFORM") : arguments.platform();
}
#endif

} // namespace

std::string displayFailure(std::string_view program, std::string_view platform,
                           std::string_view waylandDisplay, std::string_view x11Display) {
    std::string line = programName(program);
    if (platform.starts_with("wayland")) {
        line += ": cannot reach the Wayland display";
        if (waylandDisplay.empty())
            return line + " (WAYLAND_DISPLAY is not set)";
        return line.append(" \"").append(waylandDisplay).append("\"");
    }
    line += ": cannot reach the display";
    if (platform.empty() || platform.starts_with("xcb")) {
        if (x11Display.empty())
            return line + " (DISPLAY is not set)";
        return line.append(" \"").append(x11Display).append("\"");
    }
    return line.append(" (platform \"").append(platform).append("\")");
}

std::string pluginMissing(std::string_view program, std::string_view platform) {
    const std::string_view name = platform.empty() ? "xcb" : platform.substr(0, platform.find(':'));
    std::string line = programName(program);
    line.append(": the Qt platform plugin \"").append(name).append("\" is missing");
    // Debian's Qt packs the Wayland plugins apart from the rest.
    if (name.starts_with("wayland"))
        line += " (Debian's package qt6-wayland)";
    return line;
}

PlatformArguments choosePlatform(int argc, char **argv) {
#ifdef Q_OS_WIN
    // One platform only. Wine hands the Linux desktop's environment to Windows programs, and
    // its session variables must not send Qt looking for a Linux platform plugin.
    return {argc, argv, {}};
#else
    // The guard on argc keeps the span's length from going negative when there is no program name.
    const SessionFacts session{variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"),
                               variable("XDG_SESSION_TYPE"), variable("DISPLAY"),
                               namesPlatform({argv + 1, std::size_t(argc > 1 ? argc - 1 : 0)})};
    return {argc, argv, preferredPlatform(session)};
#endif
}

std::string displayFailureFor(const PlatformArguments &arguments) {
#ifdef Q_OS_WIN
    return displayFailure(arguments.program(), "windows", {}, {});
#else
    return displayFailure(arguments.program(), askedPlatform(arguments),
                          variable("WAYLAND_DISPLAY"), variable("DISPLAY"));
#endif
}

std::string pluginMissingFor(const PlatformArguments &arguments) {
#ifdef Q_OS_WIN
    return pluginMissing(arguments.program(), "windows");
#else
    return pluginMissing(arguments.program(), askedPlatform(arguments));
#endif
}
