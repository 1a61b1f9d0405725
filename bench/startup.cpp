// Start-up benchmark: the time from main() to the first frame painted, for the reader's window
// and for a bare window with one label. One measurement per process; scripts/bench repeats and
// compares. Usage: bench_startup reader|bare
#include "ana/tform1.h"
#include "app/application.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Records the moment the first paint of the window (and so of all its children, painted in the
// same pass) has been handed to the screen.
class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget *window, const QElapsedTimer &clock) : m_window(window), m_clock(clock) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.3f\n", double(m_clock.nsecsElapsed()) / 1e6);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    const QElapsedTimer &m_clock;
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv) {
    QElapsedTimer clock;
    clock.start();
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    Application app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(800, 600);
        auto *label = new QLabel(QStringLiteral("Tolvarin Offline Javascript Dersler"),
                                 window.get());
        label->move(20, 20);
    } else {
        window = std::make_unique<TForm1>();
    }
    FirstFrame probe(window.get(), clock);
    window->show();
    return Application::exec();
}
