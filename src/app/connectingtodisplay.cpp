#include "app/connectingtodisplay.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

// One message as Qt gave it, to be given again.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct Holding {
    std::mutex mutex;
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    std::string failure; // the line to say should the connection fail
};

Holding &holding() {
    static Holding state;
    return state;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    Holding &state = holding();
    std::unique_lock lock(state.mutex);
    if (!state.holding) {
        lock.unlock();
        if (state.previous)
            state.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Qt's only fatal end while the application object is made is the display it could not
        // connect to. Nothing has been shown and nothing is kept: nothing is left to clean up.
        std::fprintf(stderr, "%s\n", state.failure.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    state.messages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

} // namespace

ConnectingToDisplay::ConnectingToDisplay(const PlatformArguments &arguments) {
    Holding &state = holding();
    const std::lock_guard lock(state.mutex);
    state.failure = displayFailureFor(arguments);
    state.holding = true;
    state.previous = qInstallMessageHandler(holdMessage);
}

ConnectingToDisplay::~ConnectingToDisplay() {
    connected();
}

void ConnectingToDisplay::connected() {
    Holding &state = holding();
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.holding)
            return;
        state.holding = false;
        messages.swap(state.messages);
        qInstallMessageHandler(state.previous);
    }
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        if (state.previous)
            state.previous(m.type, context, m.text);
    }
}
