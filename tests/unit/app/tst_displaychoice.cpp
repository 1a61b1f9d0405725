// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/displaychoice.h"

#include <QTest>

#include <array>
#include <utility>
#include <vector>

class TestDisplayChoice final : public QObject {
    Q_OBJECT
private slots:
    void choice_data() {
        QTest::addColumn<QByteArray>("qtPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QByteArray>("expected");
        // QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, -platform given, choice
        auto row = [](const char *name, const char *qt, const char *wayland, const char *type,
                      const char *x11, bool argument, const char *expected) {
            QTest::newRow(name) << QByteArray(qt) << QByteArray(wayland) << QByteArray(type)
                                << QByteArray(x11) << argument << QByteArray(expected);
        };
        row("X11 session: Qt's own choice", "", "", "x11", ":0", false, "");
        row("no session type, X11 only", "", "", "", ":0", false, "");
        row("Wayland with XWayland", "", "wayland-0", "wayland", ":0", false, "xcb");
        row("Wayland display only, XWayland", "", "wayland-0", "", ":1", false, "xcb");
        row("Wayland without X server", "", "wayland-0", "wayland", "", false, "wayland");
        row("session type alone, no X server", "", "", "wayland", "", false, "wayland");
        row("user names wayland", "wayland", "wayland-0", "wayland", ":0", false, "");
        row("user names xcb", "xcb", "wayland-0", "wayland", "", false, "");
        row("-platform on the command line", "", "wayland-0", "wayland", ":0", true, "");
        row("no display at all", "", "", "", "", false, "");
    }
    void choice() {
        QFETCH(QByteArray, qtPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, x11Display);
        QFETCH(bool, argument);
        QFETCH(QByteArray, expected);
        const std::string a = qtPlatform.toStdString(), b = waylandDisplay.toStdString(),
                          c = sessionType.toStdString(), d = x11Display.toStdString();
        QCOMPARE(QByteArray::fromStdString(preferredPlatform({a, b, c, d, argument})), expected);
    }

    void platformArgument() {
        std::array<char *, 3> plain{const_cast<char *>("-style"), const_cast<char *>("fusion"),
                                    nullptr};
        QVERIFY(!namesPlatform({plain.data(), 2}));
        std::array<char *, 2> one{const_cast<char *>("-platform"), const_cast<char *>("wayland")};
        QVERIFY(namesPlatform(one));
        std::array<char *, 2> two{const_cast<char *>("--platform"), const_cast<char *>("xcb")};
        QVERIFY(namesPlatform(two));
        // An argument that merely contains the word is no platform.
        std::array<char *, 1> other{const_cast<char *>("platform")};
        QVERIFY(!namesPlatform(other));
    }

    // The choice reaches Qt as its own command-line option, right after the program's name,
    // and the user's arguments keep their order; with no choice the command line is as given.
    void platformOption_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QList<QByteArray>>("given");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::addColumn<QByteArray>("named"); // the platform the command line names
        using L = QList<QByteArray>;
        QTest::newRow("chosen, program only")
            << QByteArray("xcb") << L{"php-dersleri"} << L{"php-dersleri", "-platform", "xcb"}
            << QByteArray("xcb");
        QTest::newRow("chosen, with arguments")
            << QByteArray("wayland") << L{"./php-dersleri", "-style", "fusion"}
            << L{"./php-dersleri", "-platform", "wayland", "-style", "fusion"}
            << QByteArray("wayland");
        QTest::newRow("no choice") << QByteArray() << L{"php-dersleri", "-style", "fusion"}
                                   << L{"php-dersleri", "-style", "fusion"} << QByteArray();
        QTest::newRow("the user's own")
            << QByteArray() << L{"php-dersleri", "--platform", "xcb"}
            << L{"php-dersleri", "--platform", "xcb"} << QByteArray("xcb");
        QTest::newRow("an option without its name")
            << QByteArray() << L{"php-dersleri", "-platform"} << L{"php-dersleri", "-platform"}
            << QByteArray();
    }
    void platformOption() {
        QFETCH(QByteArray, platform);
        QFETCH(QList<QByteArray>, given);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(QByteArray, named);
        std::vector<char *> argv;
        for (QByteArray &argument : given)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        PlatformArguments arguments(int(given.size()), argv.data(), platform.toStdString());
        QList<QByteArray> got;
        for (int i = 0; i < arguments.argc(); ++i)
            got.append(arguments.argv()[i]);
        QCOMPARE(got, expected);
        QCOMPARE(arguments.argv()[arguments.argc()], nullptr);
        QCOMPARE(QByteArray(arguments.program().data(), qsizetype(arguments.program().size())),
                 given.first());
        QCOMPARE(QByteArray(arguments.platform().data(), qsizetype(arguments.platform().size())),
                 named);
    }

    // The one line a start says when it cannot reach its display names the display it tried:
    // Qt's default platform here is X11, so no platform named is the X11 display.
    void displayFailure_data() {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("expected");
        auto row = [](const char *name, const char *program, const char *platform,
                      const char *wayland, const char *x11, const char *expected) {
            QTest::newRow(name) << QByteArray(program) << QByteArray(platform)
                                << QByteArray(wayland) << QByteArray(x11) << QByteArray(expected);
        };
        row("Qt's default, no DISPLAY", "/usr/bin/php-dersleri", "", "", "",
            "php-dersleri: cannot reach the display (DISPLAY is not set)");
        row("Qt's default, DISPLAY set", "./php-dersleri", "", "wayland-0", ":7",
            "php-dersleri: cannot reach the display \":7\"");
        row("xcb, no DISPLAY", "php-dersleri", "xcb", "", "",
            "php-dersleri: cannot reach the display (DISPLAY is not set)");
        row("xcb with a plugin option", "php-dersleri", "xcb:nodbus", "", ":1",
            "php-dersleri: cannot reach the display \":1\"");
        row("wayland, no WAYLAND_DISPLAY", "php-dersleri", "wayland", "", ":0",
            "php-dersleri: cannot reach the Wayland display (WAYLAND_DISPLAY is not set)");
        row("wayland-egl", "php-dersleri", "wayland-egl", "wayland-1", "",
            "php-dersleri: cannot reach the Wayland display \"wayland-1\"");
        row("another platform", "php-dersleri", "vnc", "", ":0",
            "php-dersleri: cannot reach the display (platform \"vnc\")");
        row("renamed, Windows path", "C:\\Dersler\\okuyucu.exe", "windows", "", "",
            "okuyucu.exe: cannot reach the display (platform \"windows\")");
        row("no program name", "", "", "", "",
            "php-dersleri: cannot reach the display (DISPLAY is not set)");
    }
    void displayFailure() {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(
                     ::displayFailure(program.toStdString(), platform.toStdString(),
                                      waylandDisplay.toStdString(), x11Display.toStdString())),
                 expected);
    }

    // The lines this process would say, from its command line and its environment: the
    // platform its command line names wins over QT_QPA_PLATFORM, which wins over Qt's default.
    void failureForThisProcess_data() {
        QTest::addColumn<QByteArray>("chosen");     // added by the program's own choice
        QTest::addColumn<QByteArray>("argument");   // -platform typed by the user
        QTest::addColumn<QByteArray>("qtPlatform"); // QT_QPA_PLATFORM; "-" unset
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("unreachable");
        QTest::addColumn<QByteArray>("missing");
        auto row = [](const char *name, const char *chosen, const char *argument,
                      const char *qtPlatform, const char *wayland, const char *x11,
                      const char *unreachable, const char *missing) {
            QTest::newRow(name) << QByteArray(chosen) << QByteArray(argument)
                                << QByteArray(qtPlatform) << QByteArray(wayland) << QByteArray(x11)
                                << QByteArray(unreachable) << QByteArray(missing);
        };
        row("nothing named", "", "", "-", "wayland-2", ":4",
            "php-dersleri: cannot reach the display \":4\"",
            "php-dersleri: the Qt platform plugin \"xcb\" is missing");
        row("QT_QPA_PLATFORM wayland", "", "", "wayland", "wayland-2", ":4",
            "php-dersleri: cannot reach the Wayland display \"wayland-2\"",
            "php-dersleri: the Qt platform plugin \"wayland\" is missing (Debian's package "
            "qt6-wayland)");
        row("QT_QPA_PLATFORM wayland, no WAYLAND_DISPLAY", "", "", "wayland", "-", ":4",
            "php-dersleri: cannot reach the Wayland display (WAYLAND_DISPLAY is not set)",
            "php-dersleri: the Qt platform plugin \"wayland\" is missing (Debian's package "
            "qt6-wayland)");
        row("QT_QPA_PLATFORM names another", "", "", "bogus", "wayland-2", ":4",
            "php-dersleri: cannot reach the display (platform \"bogus\")",
            "php-dersleri: the Qt platform plugin \"bogus\" is missing");
        row("the program's choice over QT_QPA_PLATFORM", "wayland", "", "xcb", "wayland-2", ":4",
            "php-dersleri: cannot reach the Wayland display \"wayland-2\"",
            "php-dersleri: the Qt platform plugin \"wayland\" is missing (Debian's package "
            "qt6-wayland)");
        row("the user's -platform over QT_QPA_PLATFORM", "", "xcb:nodbus", "wayland", "wayland-2",
            ":4", "php-dersleri: cannot reach the display \":4\"",
            "php-dersleri: the Qt platform plugin \"xcb\" is missing");
    }
    void failureForThisProcess() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, qtPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, unreachable);
        QFETCH(QByteArray, missing);
        const std::array<std::pair<const char *, QByteArray>, 3> environment{
            {{"QT_QPA_PLATFORM", qtPlatform},
             {"WAYLAND_DISPLAY", waylandDisplay},
             {"DISPLAY", x11Display}}};
        for (const auto &[name, value] : environment) {
            if (value == "-")
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        std::vector<char *> argv{const_cast<char *>("/usr/bin/php-dersleri")};
        if (!argument.isEmpty()) {
            argv.push_back(const_cast<char *>("-platform"));
            argv.push_back(argument.data());
        }
        const PlatformArguments arguments(int(argv.size()), argv.data(), chosen.toStdString());
        QCOMPARE(QByteArray::fromStdString(displayFailureFor(arguments)), unreachable);
        QCOMPARE(QByteArray::fromStdString(pluginMissingFor(arguments)), missing);
        for (const auto &[name, value] : environment)
            qunsetenv(name);
    }
};

QTEST_APPLESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
