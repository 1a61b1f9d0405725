// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#pragma once

// Helpers for widget tests: they drive the real window through its QWindow, the way a mouse
// does, so that stacking, grabs and hit-testing are those of the running program.

#include "ana/tform1.h"
#include "lessons/catalogue.h"
#include "support/process.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace support {

inline QWidget *control(QWidget *form, const char *name) {
    auto *w = form->findChild<QWidget *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control named %s", name);
    return w;
}

// The title that opens `lesson` on the contents page.
inline QWidget *titleOf(QWidget *form, int lesson) {
    if (const lessons::LessonTitle *t = lessons::lessonTitle(lesson))
        return control(form, QByteArray("Label" + QByteArray::number(t->label)).constData());
    qFatal("no lesson %d", lesson);
}

// Centre of `w`, in the coordinates of its top-level window.
inline QPoint centreOf(const QWidget *w) {
    return w->mapTo(w->window(), w->rect().center());
}

inline QWindow *windowOf(QWidget *w) {
    return w->window()->windowHandle();
}

inline void clickAt(QWidget *form, QPoint where, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(windowOf(form), button, {}, where);
}

inline void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton) {
    clickAt(w->window(), centreOf(w), button);
}

inline void doubleClick(QWidget *w) {
    // The QWindow overload sends press, release, double-click, release, as a real mouse does.
    QTest::mouseDClick(windowOf(w), Qt::LeftButton, {}, centreOf(w));
}

inline void pressHereReleaseThere(QWidget *form, QPoint press, QPoint release) {
    QTest::mousePress(windowOf(form), Qt::LeftButton, {}, press);
    QTest::mouseMove(windowOf(form), release);
    QTest::mouseRelease(windowOf(form), Qt::LeftButton, {}, release);
}

// A course folder of its own, made the working directory for the test, and the reader on it.
struct Reader {
    Reader() {
        QDir(course.path()).mkdir(QStringLiteral("dersler"));
        QDir::setCurrent(course.path());
    }
    ~Reader() {
        form.reset();
        QDir::setCurrent(previousDir);
    }

    void writeLesson(int n, const QByteArray &bytes) const {
        QFile file(course.filePath(QStringLiteral("dersler/%1.txt").arg(n)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write lesson %d", n);
    }

    QTemporaryDir course;
    QString previousDir = QDir::currentPath();
    std::unique_ptr<TForm1> form;
};

// Shows the reader's window and waits until it is active with every page made (the hidden
// pages are made right after the first frame).
inline void showReader(Reader &reader) {
    reader.form = std::make_unique<TForm1>();
    reader.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(reader.form.get()));
    // (QTest::qWaitFor in place of QTRY_*: Qt 6.8's QTRY_* macros put their time arithmetic in the
    // test's own code, where -Wconversion finds it.)
    QVERIFY(QTest::qWaitFor(
        [&] { return reader.form->findChild<QWidget *>(QStringLiteral("Memo2")) != nullptr; }));
    reader.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(reader.form.get()));
}

// The base of a widget test class: the reader on a course folder of its own, opened in the
// test's init() and closed in its cleanup(), and what tests ask of it by name.
class ReaderTest : public QObject {
protected:
    // A new course folder holding `lessons` (number and bytes of each), and the reader shown
    // on it.
    void openReader(std::initializer_list<std::pair<int, QByteArray>> lessons = {}) {
        m_reader = std::make_unique<Reader>();
        for (const auto &[n, bytes] : lessons)
            m_reader->writeLesson(n, bytes);
        watchForUnansweredBoxes();
        showReader(*m_reader);
        m_form = m_reader->form.get();
    }
    void closeReader() {
        m_boxWatch.reset();
        m_form = nullptr;
        m_reader.reset();
        const QStringList unanswered = std::exchange(m_unanswered, {});
        QVERIFY2(unanswered.isEmpty(),
                 qPrintable(QStringLiteral("an error box no step of the test answered: ") +
                            unanswered.join(QStringLiteral(" | "))));
    }

    // The pages that show, by name: exactly one, unless something is wrong.
    QStringList visiblePages() const {
        QStringList visible;
        for (const char *page : {"Panel1", "Panel2", "Panel3"})
            if (control(m_form, page)->isVisible())
                visible << QString::fromLatin1(page);
        return visible;
    }

    QAccessibleInterface *accessibleOf(const char *name) const {
        return QAccessible::queryAccessibleInterface(control(m_form, name));
    }
    // The press a screen reader asks for, through the control's accessible action.
    void press(const char *name) const {
        accessibleOf(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    std::unique_ptr<Reader> m_reader;
    TForm1 *m_form = nullptr;

private:
    // An error box is modal: one that a broken program shows where no step of the test answers
    // it would hold the test inside the click until CTest's timeout. Left up far longer than a
    // test's own answer takes (they answer within milliseconds), it is answered here and the
    // test fails at its end, saying what the box said.
    void watchForUnansweredBoxes() {
        m_boxWatch = std::make_unique<QTimer>();
        m_boxWatch->setInterval(100);
        QObject::connect(m_boxWatch.get(), &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box != m_boxSeen) {
                m_boxSeen = box;
                m_boxUp.start();
            } else if (box && m_boxUp.elapsed() > UnansweredBoxMs) {
                m_unanswered << box->text();
                m_boxSeen = nullptr;
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_boxWatch->start();
    }

    static constexpr int UnansweredBoxMs = 5000;
    std::unique_ptr<QTimer> m_boxWatch;
    QPointer<QMessageBox> m_boxSeen;
    QElapsedTimer m_boxUp;
    QStringList m_unanswered;
};

// Delivers every event posted so far (a press a screen reader queued, the click it turns into):
// a marker posted now arrives after them. What a test then sees is all they did.
inline void deliverPostedEvents() {
    bool delivered = false;
    const auto mark = [&delivered] { delivered = true; };
    QMetaObject::invokeMethod(qApp, mark, Qt::QueuedConnection);
    QVERIFY(QTest::qWaitFor([&] { return delivered; }));
}

struct BoxSeen {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool applicationModal = false;
    int buttons = 0;
};

// Runs `action`; every message box that comes up meanwhile is recorded and dismissed with OK.
inline BoxSeen recordBoxes(const std::function<void()> &action) {
    BoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++seen.count;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen.buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    deliverPostedEvents();
    return seen;
}

} // namespace support

#include "app/application.h"
#include "app/apptitle.h"

// A test runs inside the program's own application object, so errors that leave a handler are
// reported exactly as in the program. Run by hand it needs no display: the offscreen platform is
// the default, and a platform named in the environment (the X11 tests name xcb) wins.
#define PHPD_WIDGET_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char **argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        Application app(argc, argv);                                                               \
        Application::setApplicationName(applicationTitle(Application::applicationFilePath()));     \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
