// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Start-up benchmark: a program that starts like the reader, like the floor of the reader's
// first frame (the same frame drawn by one window: "floor", or "floor-named VERDANA ARIAL" with
// the families the reader's fonts resolve to), or like a bare Qt window with one label ("bare"),
// and prints the wall-clock time, in nanoseconds since the epoch, at which its first frame has
// been painted, then ends on the spot. scripts/bench launches it, so the figures (time,
// instructions, peak memory) cover the whole start and nothing after it: loading, connecting to
// the display, building and painting the window. With "--frame FILE" last, the first frame is
// read back from the X server and saved (in the format its name ends in) before the end, to
// compare frames.
#include "ana/tform1.h"
#include "app/application.h"
#include "app/programidentity.h"
#include "app/sessionend.h"
#include "floorwindow.h"
#include "platform/fontfamily.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>

namespace {

const char *g_frameFile = nullptr;

// Records the moment the first paint of the window (and so of all its children, painted in the
// same pass) has been handed to the screen.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(QWidget *window) : m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                if (g_frameFile && !save(g_frameFile))
                    std::_Exit(3);
                std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    // The frame as the X server holds it: what was handed to the screen, not a fresh render.
    bool save(const char *file) const {
        const QPixmap shot = m_window->screen()->grabWindow(m_window->winId());
        return !shot.isNull() && shot.save(QString::fromLocal8Bit(file));
    }

    QWidget *m_window;
    bool m_seen = false;
};

int show(QWidget &window) {
    FirstFrame probe(&window);
    window.show();
    return QApplication::exec();
}

int bare(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    auto *label = new QLabel(QStringLiteral("Tolvarin Offline Javascript Dersler"), &window);
    label->move(20, 20);
    return show(window);
}

// The cheapest start to the same frame. The desktop's font configuration is loaded on a thread
// of its own while the display is connected, as the reader does. The fonts are made from the
// layout's families (Verdana, Arial) as the reader makes them, looked up on that thread: Qt's
// own way to a stand-in for a missing family costs more. Given the stand-ins' names instead
// ("floor-named"), nothing is looked up at all, a floor no program that starts from the
// layout's families can reach.
int floor(int argc, char **argv, const char *verdana = nullptr, const char *arial = nullptr) {
    std::optional<std::thread> fontconfig;
    if (verdana)
        fontconfig.emplace([] { FcInit(); });
    else
        Styles::preloadFamilies();
    QApplication app(argc, argv);
    if (fontconfig)
        fontconfig->join();
    const Styles styles =
        verdana ? Styles(QString::fromUtf8(verdana), QString::fromUtf8(arial)) : Styles();
    FloorWindow window(styles);
    return show(window);
}

// The reader starts as its own main() does.
int reader(int argc, char **argv) {
    Application app(argc, argv);
    prepareApplication();
    TForm1 form;
    nameTaskBarEntry(form);
    QObject::connect(&form, &TForm1::firstFrameShown, &app, [&app] { giveProgramIcon(app); });
    new SessionEnd(&form);
    return show(form);
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 2 && std::strcmp(argv[argc - 2], "--frame") == 0) {
        g_frameFile = argv[argc - 1];
        argc -= 2;
    }
    const char *mode = argc > 1 ? argv[1] : "reader";
    // The families the reader's fonts resolve to on this desktop, for the floor.
    if (std::strcmp(mode, "families") == 0) {
        for (const char *family : {"Verdana", "Arial"}) {
            const QString found = substituteFamily(family);
            std::printf("%s\n", found.isEmpty() ? family : found.toUtf8().constData());
        }
        // Ends on the spot like every other mode: fontconfig keeps what it loaded to the end.
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (std::strcmp(mode, "bare") == 0)
        return bare(argc, argv);
    if (std::strcmp(mode, "floor") == 0)
        return floor(argc, argv);
    if (std::strcmp(mode, "floor-named") == 0) {
        if (argc < 4) {
            std::fprintf(stderr, "usage: %s floor-named VERDANA-FAMILY ARIAL-FAMILY\n", argv[0]);
            return 2;
        }
        return floor(argc, argv, argv[2], argv[3]);
    }
    return reader(argc, argv);
}
