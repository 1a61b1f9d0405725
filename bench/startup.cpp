// Start-up benchmark: a program that starts like the reader (or, with "bare", like a bare Qt
// window with one label) and prints the wall-clock time, in nanoseconds since the epoch, at
// which its first frame has been painted, then ends on the spot. scripts/bench launches it, so
// the figures (time, instructions, peak memory) cover the whole start and nothing after it:
// loading, connecting to the display, building and painting the window.
#include "app/startup.h"
#include "ana/tform1.h"
#include "app/application.h"
#include "app/sessionend.h"

#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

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
                std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

int run(QApplication &app, bool bare) {
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(800, 600);
        auto *label =
            new QLabel(QStringLiteral("Tolvarin Offline Javascript Dersler"), window.get());
        label->move(20, 20);
    } else {
        prepareApplication(app);
        auto form = std::make_unique<TForm1>();
        QObject::connect(form.get(), &TForm1::firstFrameShown, &app,
                         [&app] { giveProgramIcon(app); });
        window = std::move(form);
        new SessionEnd(window.get());
    }
    FirstFrame probe(window.get());
    window->show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv) {
    // The bare window is plain Qt, application object included; the reader starts as its own
    // main() does.
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        return run(app, true);
    }
    Application app(argc, argv);
    return run(app, false);
}
