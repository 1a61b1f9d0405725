// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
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
    std::string failure;       // the line to say should the display be out of reach
    std::string pluginMissing; // and should Qt have no plugin for the platform
};

Holding &holding() {
    static Holding state;
    return state;
}

// Whether Qt has said one of its messages on loading platform plugins.
bool pluginLoadingSaid(const std::vector<HeldMessage> &messages, QStringView words) {
    for (const HeldMessage &m : messages)
        if (m.category == "qt.qpa.plugin" && m.text.contains(words))
            return true;
    return false;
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
        // Qt's fatal end while the application object is made is its platform: a plugin it
        // found could not connect to the display (one line of ours says which), it has no
        // plugin of that name, or a plugin ended the start itself. In the last two, Qt's own
        // words follow ours: they tell which plugins there are, or what the plugin lacked.
        // Nothing has been shown and nothing is kept: nothing is left to clean up.
        const bool missing =
            pluginLoadingSaid(state.messages, u"Could not find the Qt platform plugin");
        std::fprintf(stderr, "%s\n", missing ? state.pluginMissing.c_str() : state.failure.c_str());
        if (missing || !pluginLoadingSaid(state.messages, u"even though it was found")) {
            for (const HeldMessage &m : state.messages)
                std::fprintf(stderr, "%s\n", qUtf8Printable(m.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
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
    state.pluginMissing = pluginMissingFor(arguments);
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
