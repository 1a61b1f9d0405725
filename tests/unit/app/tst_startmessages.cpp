// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "app/connectingtodisplay.h"

#include <QLoggingCategory>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(connecting, "phpd.test.connecting")

struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<Message> received;

void receive(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    received << Message{type, QByteArray(context.category), text};
}

} // namespace

// What Qt says while the application object connects to the display is held back, so that a
// failed connection says one line only; a start that succeeds passes every message on, in its
// order, to whoever handled messages before, and from then on messages go straight there.
class TestStartMessages final : public QObject {
    Q_OBJECT
private slots:
    void init() {
        received.clear();
        m_previous = qInstallMessageHandler(receive);
    }
    void cleanup() { qInstallMessageHandler(m_previous); }

    void aSuccessfulStartPassesHeldMessagesOn() {
        std::array<char *, 2> argv{const_cast<char *>("php-dersleri"), nullptr};
        PlatformArguments arguments(1, argv.data(), {});
        ConnectingToDisplay connectingToDisplay(arguments);
        qCWarning(connecting, "no cursor theme");
        qCInfo(connecting, "screen found");
        QVERIFY(received.isEmpty());

        connectingToDisplay.connected();
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0].type, QtWarningMsg);
        QCOMPARE(received[0].category, QByteArray("phpd.test.connecting"));
        QCOMPARE(received[0].text, u"no cursor theme"_s);
        QCOMPARE(received[1].type, QtInfoMsg);
        QCOMPARE(received[1].text, u"screen found"_s);

        qWarning("after the start");
        QCOMPARE(received.size(), 3);
        QCOMPARE(received[2].text, u"after the start"_s);
        // Once only.
        connectingToDisplay.connected();
        QCOMPARE(received.size(), 3);
    }

    void heldMessagesGoOutWhenTheHoldEnds() {
        // A start that leaves before it says it connected loses nothing either.
        {
            std::array<char *, 2> argv{const_cast<char *>("php-dersleri"), nullptr};
            PlatformArguments arguments(1, argv.data(), {});
            ConnectingToDisplay connectingToDisplay(arguments);
            qWarning("held");
            QVERIFY(received.isEmpty());
        }
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].text, u"held"_s);
    }

private:
    QtMessageHandler m_previous = nullptr;
};

QTEST_APPLESS_MAIN(TestStartMessages)
#include "tst_startmessages.moc"
