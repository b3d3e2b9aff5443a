// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "support/log_capture.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"

#include <QElapsedTimer>
#include <QTcpServer>

using namespace kiosk;
using namespace kiosk::test;

namespace {

QByteArray oneFilesetState(qint64 id, const QString &title, bool connected = true)
{
    StateFlags flags;
    flags.connected = connected;
    return controllerStateEnvelope({filesetJson(id, title)}, flags);
}

// The title of the first fileset of the latest state, or "" when there is none.
QString firstTitle(TessdServerApi &api)
{
    const auto &state = api.controllerState();
    if (!state || state->fileset.isEmpty())
        return QString();
    return state->fileset.first().kioskInfo.title.value_or(QString());
}

qsizetype countOf(const QStringList &lines, const QString &line)
{
    return std::count(lines.cbegin(), lines.cend(), line);
}

} // namespace

class TestTessdConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withoutDaemon_retriesEveryThreeSeconds_data();
    void withoutDaemon_retriesEveryThreeSeconds();
    void daemonComingUp_isFoundAtTheNextAttempt();
    void framesSplitAndJoined_areReadInOrder();
    void daemonClosing_resetsPendingAndReconnectsAtOnce();
    void unreadableMessage_dropsTheConnection_data();
    void unreadableMessage_dropsTheConnection();
    void unreadableGreeting_isNotRetriedHot();
    void hugeOrStalledFrame_dropsTheConnectionWithThePause_data();
    void hugeOrStalledFrame_dropsTheConnectionWithThePause();
    void oddButReadableMessages_keepTheConnection_data();
    void oddButReadableMessages_keepTheConnection();
    void reconnectUsesTheLatestPort();
    void disconnect_endsTheLoopAtOnce_data();
    void disconnect_endsTheLoopAtOnce();
    void updatesWithoutListener_areDropped();
};

void TestTessdConnection::withoutDaemon_retriesEveryThreeSeconds_data()
{
    QTest::addColumn<int>("port"); // 0: a refused port of the fake daemon
    QTest::addColumn<int>("retryDelayMs"); // 0: the link's own pause, which must be 3 seconds
    QTest::newRow("refused port") << 0 << 0;
    // The other kinds of failure take the same path; a short pause is enough to see it.
    QTest::newRow("default port 20020") << 20020 << 300;
    // Not cut down to 16 bits (which would be port 4464): a failed attempt like any other.
    QTest::newRow("port out of range") << 70000 << 300;
}

void TestTessdConnection::withoutDaemon_retriesEveryThreeSeconds()
{
    QFETCH(int, port);
    QFETCH(int, retryDelayMs);
    LogCapture log;
    TessdLink link(false);
    if (retryDelayMs)
        link->connection().setRetryDelay(std::chrono::milliseconds(retryDelayMs));
    const qint64 expectedPause = retryDelayMs ? retryDelayMs : 3000;
    if (port == 20020) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 20020))
            QSKIP("something listens on port 20020 here");
        probe.close();
        link.configuration.setConfiguration(defaultConfiguration());
    } else if (port != 0) {
        link.configuration.setConfiguration(configurationWithPort(port));
    } else {
        port = link.daemon.port();
    }
    const QString connecting = u"[TESSD] Connecting to tessd at localhost:" + QString::number(port);
    const QString retrying = QStringLiteral("[TESSD] Failed to connect to tessd, retrying in 3 seconds");

    link->init();
    QTRY_COMPARE_WITH_TIMEOUT(countOf(log.messages(LogLevel::Severe), retrying), 2, 8000);
    QList<qint64> attempts, failures;
    for (const auto &record : log.records()) {
        if (record.message == connecting)
            attempts.append(record.atMs);
        if (record.message == retrying) {
            failures.append(record.atMs);
            // The failure carries the socket's reason.
            QVERIFY(record.errorText.startsWith(QStringLiteral("SocketError: ")));
            if (port > 65535)
                QVERIFY2(record.errorText.contains(QStringLiteral("out of range")), qPrintable(record.errorText));
        }
    }
    QCOMPARE(attempts.size(), 2);
    // The next attempt comes three seconds after the failure, not sooner.
    const qint64 pause = attempts[1] - failures[0];
    QVERIFY2(pause >= expectedPause - 10 && pause < expectedPause + 1500, qPrintable(QString::number(pause)));
    QCOMPARE(link->connectionStatus(), ConnectionStatus::notConnected);
    QVERIFY(!link->socketConnected());
}

void TestTessdConnection::daemonComingUp_isFoundAtTheNextAttempt()
{
    LogCapture log;
    TessdLink link(false);
    link->connection().setRetryDelay(std::chrono::milliseconds(300));
    link.daemon.setGreeting({oneFilesetState(1, QStringLiteral("Editor"))});
    UpdateRecorder recorder(*link);
    const auto waited = observe(link->waitForTessdConnection());

    QVERIFY(!link->linkHasFailed());
    link->init();
    QTRY_VERIFY(log.messages(LogLevel::Severe).contains(QStringLiteral("[TESSD] Failed to connect to tessd, retrying in 3 seconds")));
    QVERIFY(link.daemon.listen());
    QTRY_VERIFY_WITH_TIMEOUT(waited->finished, 5000);
    QVERIFY(!waited->error);

    QVERIFY(log.messages(LogLevel::Info).contains(QStringLiteral("[TESSD] Connected to tessd")));
    QCOMPARE(link->connectionStatus(), ConnectionStatus::connected);
    QVERIFY(link->linkHasFailed());
    // The failed attempt is told (the screens show it), then opening the connection announces
    // both kinds, then the state brings the list again.
    QTRY_COMPARE(recorder.updates,
                 (QList<ServerUpdate>{ServerUpdate::appList, ServerUpdate::appList, ServerUpdate::userNotifications,
                                      ServerUpdate::appList}));
}

void TestTessdConnection::framesSplitAndJoined_areReadInOrder()
{
    TessdLink link;
    link->init();
    QTRY_VERIFY(link.daemon.hasClient());

    // Cut inside the prefix, right after it, and inside the payload.
    link.daemon.sendSplit(oneFilesetState(1, QStringLiteral("first")), {2, 5, 40});
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("first"));

    UpdateRecorder recorder(*link);
    link.daemon.sendJoined({oneFilesetState(2, QStringLiteral("second")), newUserNotificationsEnvelope(),
                            oneFilesetState(3, QStringLiteral("third"))});
    QTRY_COMPARE(recorder.updates.size(), 3);
    QCOMPARE(recorder.updates,
             (QList<ServerUpdate>{ServerUpdate::appList, ServerUpdate::userNotifications, ServerUpdate::appList}));
    QCOMPARE(firstTitle(*link), QStringLiteral("third"));

    // A state that ends in one write and a new one that begins in the same write.
    const QByteArray fourth = FakeTessd::frame(oneFilesetState(4, QStringLiteral("fourth")));
    const QByteArray fifth = FakeTessd::frame(oneFilesetState(5, QStringLiteral("fifth")));
    link.daemon.sendRaw(fourth.left(10));
    link.daemon.sendRaw(fourth.mid(10) + fifth.left(3));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("fourth"));
    link.daemon.sendRaw(fifth.mid(3));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("fifth"));
    QCOMPARE(link.daemon.acceptedCount(), 1);
}

void TestTessdConnection::daemonClosing_resetsPendingAndReconnectsAtOnce()
{
    LogCapture log;
    TessdLink link;
    // A reconnection that waited for the pause would not come within the test's patience.
    link->connection().setRetryDelay(std::chrono::minutes(1));
    link.daemon.setGreeting({oneFilesetState(7, QStringLiteral("Editor"))});
    link->init();
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("Editor"));
    const auto tracker = link->filesetRequest(7);
    QCOMPARE(tracker->status(), FilesetStatus::notInstalled);

    const auto installed = observe(link->installFileset(7));
    QTRY_VERIFY(installed->finished);
    QCOMPARE(tracker->status(), FilesetStatus::pendingInstallation);

    UpdateRecorder recorder(*link);
    link.daemon.closeClient();
    QTRY_COMPARE(tracker->status(), FilesetStatus::notInstalled);
    QVERIFY(!tracker->requestTime());
    QTRY_VERIFY(!recorder.updates.isEmpty());
    QCOMPARE(recorder.updates.first(), ServerUpdate::appList);
    QVERIFY(log.messages(LogLevel::Info).contains(QStringLiteral("[TESSD] Tessd socket closed, reconnecting")));
    QVERIFY(log.messages(LogLevel::Severe).isEmpty());

    // No retry delay after a closed connection.
    QTRY_COMPARE(link.daemon.acceptedCount(), 2);
    QTRY_COMPARE(link->connectionStatus(), ConnectionStatus::connected);
    // What the daemon sent before stays known across the reconnection.
    QVERIFY(link->catalog().filesets().contains(7));
}

void TestTessdConnection::unreadableMessage_dropsTheConnection_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("errorStart");
    QTest::newRow("not an object") << QByteArray("[1]") << QStringLiteral("InvalidMessage: ");
    QTest::newRow("not JSON") << QByteArray("{\"msgType\":") << QStringLiteral("InvalidMessage: ");
    QTest::newRow("msgType not a text") << QByteArray("{\"msgType\":5}") << QStringLiteral("JsonTypeError");
    QTest::newRow("state value of wrong kind")
        << QByteArray("{\"msgType\":\"controllerState\",\"controllerState\":{\"connected\":\"yes\"}}")
        << QStringLiteral("JsonTypeError");
    QTest::newRow("security without body") << QByteArray("{\"msgType\":\"security\"}")
                                           << QStringLiteral("MissingMessageBody: MsgType.security");
    QTest::newRow("notifications answer without body") << QByteArray("{\"msgType\":\"getUserNotificationsResp\"}")
                                                       << QStringLiteral("MissingMessageBody: ");
    QTest::newRow("client status answer without body") << QByteArray("{\"msgType\":\"clientStatusResp\",\"clientStatusResp\":null}")
                                                       << QStringLiteral("MissingMessageBody: ");
}

void TestTessdConnection::unreadableMessage_dropsTheConnection()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, errorStart);
    LogCapture log;
    TessdLink link;
    // A daemon that said something unreadable is tried again after the retry pause, not at
    // once (it would most likely say it again, thousands of times a second).
    constexpr int pauseMs = 400;
    link->connection().setRetryDelay(std::chrono::milliseconds(pauseMs));
    link->init();
    QTRY_VERIFY(link.daemon.hasClient());
    link.daemon.send(oneFilesetState(1, QStringLiteral("before")));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("before"));

    // The frame after the bad one, in the same write, must not be taken from a connection
    // that has been given up.
    link.daemon.sendJoined({payload, oneFilesetState(2, QStringLiteral("after the bad one"))});
    QTRY_COMPARE(link.daemon.acceptedCount(), 2);
    QCOMPARE(firstTitle(*link), QStringLiteral("before"));

    const QString failed = QStringLiteral("[TESSD] Failed to read message from tessd");
    const QString connecting = u"[TESSD] Connecting to tessd at localhost:" + QString::number(link.daemon.port());
    qint64 failedAt = -1;
    qint64 reconnectedAt = -1;
    for (const auto &record : log.records()) {
        if (record.message == failed) {
            QCOMPARE(record.level, LogLevel::Severe);
            QVERIFY2(record.errorText.startsWith(errorStart), qPrintable(record.errorText));
            QCOMPARE(failedAt, -1); // once for the one bad frame
            failedAt = record.atMs;
        }
        if (record.message == connecting && failedAt >= 0 && reconnectedAt < 0)
            reconnectedAt = record.atMs;
    }
    QVERIFY(failedAt >= 0 && reconnectedAt >= 0);
    QVERIFY2(reconnectedAt - failedAt >= pauseMs - 5, qPrintable(QString::number(reconnectedAt - failedAt)));

    // The new connection works as if nothing had happened.
    QTRY_VERIFY(link->socketConnected());
    link.daemon.send(oneFilesetState(3, QStringLiteral("clean")));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("clean"));
    QCOMPARE(link->connectionStatus(), ConnectionStatus::connected);
}

// A length prefix of 2 GB followed by silence, or a frame that stops half-way, must not leave
// the link looking connected forever: the first is unreadable at once, the second once no
// byte has come for the stall time; both are dropped and tried again after the retry pause.
void TestTessdConnection::hugeOrStalledFrame_dropsTheConnectionWithThePause_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errorStart");
    QTest::newRow("2 GB announced") << QByteArray("\x7f\xff\xff\xff{\"msgType\"", 14)
                                    << QStringLiteral("InvalidMessage: payload size 2147483647 exceeds the limit");
    QTest::newRow("frame stops half-way") << QByteArray("\x00\x00\x01\x00{\"msgType\"", 14)
                                          << QStringLiteral("SocketError: no byte for 300 ms in the middle of a frame");
}

void TestTessdConnection::hugeOrStalledFrame_dropsTheConnectionWithThePause()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorStart);
    LogCapture log;
    TessdLink link;
    constexpr int pauseMs = 400;
    link->connection().setRetryDelay(std::chrono::milliseconds(pauseMs));
    link->connection().setStallTimeout(std::chrono::milliseconds(300));
    link->init();
    QTRY_VERIFY(link.daemon.hasClient());
    link.daemon.send(oneFilesetState(1, QStringLiteral("before")));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("before"));

    link.daemon.sendRaw(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(link.daemon.acceptedCount(), 2, 5000);
    const QString failed = QStringLiteral("[TESSD] Failed to read message from tessd");
    const QString connecting = u"[TESSD] Connecting to tessd at localhost:" + QString::number(link.daemon.port());
    qint64 failedAt = -1;
    qint64 reconnectedAt = -1;
    for (const auto &record : log.records()) {
        if (record.message == failed) {
            QVERIFY2(record.errorText.startsWith(errorStart), qPrintable(record.errorText));
            failedAt = record.atMs;
        }
        if (record.message == connecting && failedAt >= 0 && reconnectedAt < 0)
            reconnectedAt = record.atMs;
    }
    QVERIFY(failedAt >= 0 && reconnectedAt >= 0);
    QVERIFY2(reconnectedAt - failedAt >= pauseMs - 5, qPrintable(QString::number(reconnectedAt - failedAt)));
    QTRY_VERIFY(link->socketConnected());
    link.daemon.send(oneFilesetState(3, QStringLiteral("clean")));
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("clean"));
}

void TestTessdConnection::unreadableGreeting_isNotRetriedHot()
{
    LogCapture log;
    TessdLink link;
    link->connection().setRetryDelay(std::chrono::milliseconds(300));
    link.daemon.setGreeting({QByteArray("[1]")});
    QElapsedTimer elapsed;
    elapsed.start();
    link->init();
    QTRY_COMPARE_WITH_TIMEOUT(link.daemon.acceptedCount(), 3, 5000);
    // Three connections take at least two pauses; without them there would be hundreds.
    QVERIFY2(elapsed.elapsed() >= 2 * 300 - 10, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(link.daemon.acceptedCount() <= 4);
    QVERIFY(countOf(log.messages(LogLevel::Severe), QStringLiteral("[TESSD] Failed to read message from tessd")) <= 4);
}

void TestTessdConnection::oddButReadableMessages_keepTheConnection_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("line");
    QTest::newRow("type meant for the daemon")
        << QByteArray("{\"msgType\":\"installReq\",\"installReq\":{\"filesets\":[]}}")
        << QStringLiteral("[TESSD] Received unexpected message type: MsgType.installReq, ignoring");
    QTest::newRow("state without state") << QByteArray("{\"msgType\":\"controllerState\"}")
                                         << QStringLiteral("[TESSD] Received controllerState message without state, ignoring");
    QTest::newRow("unknown type text") << QByteArray("{\"msgType\":\"somethingNew\"}")
                                       << QStringLiteral("[TESSD] Received controllerState message without state, ignoring");
    QTest::newRow("client status nobody asked for")
        << clientStatusRespEnvelope(987654, clientStatusJson())
        << QStringLiteral("[TESSD] Received clientStatusResponse without a pending request, discarding");
    QTest::newRow("notifications nobody asked for")
        << userNotificationsRespEnvelope(987655, {})
        << QStringLiteral("[TESSD] Received getUserNotificationsResponse without a pending request, discarding");
}

void TestTessdConnection::oddButReadableMessages_keepTheConnection()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, line);
    LogCapture log;
    TessdLink link;
    link->init();
    QTRY_VERIFY(link.daemon.hasClient());

    link.daemon.sendJoined({payload, oneFilesetState(1, QStringLiteral("next"))});
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("next"));
    QCOMPARE(log.messages(LogLevel::Severe), QStringList{line});
    QCOMPARE(link.daemon.acceptedCount(), 1);
    QVERIFY(link->socketConnected());
}

void TestTessdConnection::reconnectUsesTheLatestPort()
{
    LogCapture log;
    TessdLink link;
    FakeTessd other;
    QVERIFY(other.listen());
    other.setGreeting({oneFilesetState(2, QStringLiteral("from the other port"))});
    link->init();
    QTRY_VERIFY(link.daemon.hasClient());

    link.configuration.publish(configurationWithPort(other.port()));
    // The running connection is not touched by the change...
    QVERIFY(link.daemon.hasClient());
    QCOMPARE(other.acceptedCount(), 0);
    // ...the next attempt uses the new port.
    link.daemon.refuse();
    link.daemon.closeClient();
    QTRY_COMPARE(other.acceptedCount(), 1);
    QTRY_COMPARE(firstTitle(*link), QStringLiteral("from the other port"));
    QVERIFY(log.messages(LogLevel::Info).contains(u"[TESSD] Connecting to tessd at localhost:" + QString::number(other.port())));
    // The configuration was read once; the change came through the update signal.
    QCOMPARE(link.configuration.readCount(), 1);
}

void TestTessdConnection::disconnect_endsTheLoopAtOnce_data()
{
    QTest::addColumn<bool>("daemonListening");
    QTest::addColumn<int>("retryDelayMs");
    QTest::addColumn<int>("limitMs"); // how long the disconnect may take
    QTest::newRow("connected to a silent daemon") << true << 300 << 1500;
    // A disconnect that sat out the pause would take longer than allowed.
    QTest::newRow("waiting to retry") << false << 1500 << 750;
}

void TestTessdConnection::disconnect_endsTheLoopAtOnce()
{
    QFETCH(bool, daemonListening);
    QFETCH(int, retryDelayMs);
    QFETCH(int, limitMs);
    LogCapture log;
    TessdLink link(daemonListening);
    link->connection().setRetryDelay(std::chrono::milliseconds(retryDelayMs));
    QSignalSpy daemonLostClient(&link.daemon, &FakeTessd::clientDisconnected);
    link->init();
    if (daemonListening)
        QTRY_VERIFY(link->socketConnected());
    else
        QTRY_VERIFY(log.messages(LogLevel::Severe).contains(QStringLiteral("[TESSD] Failed to connect to tessd, retrying in 3 seconds")));

    QElapsedTimer elapsed;
    elapsed.start();
    const auto disconnected = observe(link->disconnectFromTessd());
    QTRY_VERIFY_WITH_TIMEOUT(disconnected->finished, 2000);
    QVERIFY(!disconnected->error);
    QVERIFY2(elapsed.elapsed() < limitMs, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(!link->socketConnected());
    if (daemonListening)
        QTRY_COMPARE(daemonLostClient.size(), 1);

    // The loop has ended: no further attempt is made.
    const qsizetype attempts = countOf(log.messages(LogLevel::Info), u"[TESSD] Connecting to tessd at localhost:"
                                                                       + QString::number(link.daemon.port()));
    // A loop still running would reconnect at once, or after its pause.
    link.daemon.listen();
    QTest::qWait(retryDelayMs + 500);
    QCOMPARE(countOf(log.messages(LogLevel::Info), u"[TESSD] Connecting to tessd at localhost:" + QString::number(link.daemon.port())),
             attempts);
    QCOMPARE(link.daemon.acceptedCount(), daemonListening ? 1 : 0);
}

void TestTessdConnection::updatesWithoutListener_areDropped()
{
    LogCapture log;
    TessdLink link;
    link->init();
    QTRY_VERIFY(link->socketConnected());

    link.daemon.send(newUserNotificationsEnvelope());
    QTRY_VERIFY(log.messages(LogLevel::Finest).contains(QStringLiteral("[TESSD] MsgWrapper MsgType.newUserNotifications")));
    // Whatever was queued for no one must not reach a listener that comes later.
    QCoreApplication::processEvents();
    UpdateRecorder recorder(*link);
    QCoreApplication::processEvents();
    QVERIFY(recorder.updates.isEmpty());

    link.daemon.send(newUserNotificationsEnvelope());
    QTRY_COMPARE(recorder.updates, QList<ServerUpdate>{ServerUpdate::userNotifications});
}

QTEST_GUILESS_MAIN(TestTessdConnection)
#include "tst_tessd_connection.moc"
