// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/server_api_exception.h"
#include "support/log_capture.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"
#include "utils/json_reader.h"

using namespace kiosk;
using namespace kiosk::test;

namespace {

enum class Command { install, uninstall, reinstall };

// Gives the three commands one Task<void> shape, so that a data row can pick one and a single
// observe() call can follow it. What the commands return is dropped, while their exceptions pass
// through co_await to the observer. The API is held by reference and must outlive the task.
QCoro::Task<void> run(TessdServerApi &api, Command command, qint64 id)
{
    switch (command) {
    case Command::install: co_await api.installFileset(id); break;
    case Command::uninstall: co_await api.uninstallFileset(id); break;
    case Command::reinstall: co_await api.reinstallFileset(id); break;
    }
}

// A daemon that answers client status requests with the given object text.
void answerClientStatus(FakeTessd &daemon, const QByteArray &status)
{
    // The status is captured by value because the responder runs long after this function has
    // returned. The daemon can be captured by reference, since it is the one that calls the
    // responder.
    daemon.setResponder([&daemon, status](const QByteArray &payload) {
        // Other message types get no reply. The request's own id is copied into the answer,
        // because answers are matched to waiting calls by id.
        if (jsonText(payload, "/msgType") == QStringLiteral("clientStatusReq"))
            daemon.send(clientStatusRespEnvelope(*jsonInt(payload, "/clientStatusReq/requestId"), status));
    });
}

// A connected link whose daemon has sent one state; waits until it is processed.
void connectWithState(TessdLink &link, const QByteArray &state)
{
    // The greeting has to be in place before init() opens the connection, or the link could
    // connect without a state and the wait below would run out.
    link.daemon.setGreeting({state});
    link->init();
    QVERIFY(QTest::qWaitFor([&] { return link->controllerState().has_value(); }));
}

// The information screen's record as the link reads it from a daemon answering with `status`.
std::optional<DesktopInformationModel> informationFor(const QByteArray &status)
{
    TessdLink link;
    answerClientStatus(link.daemon, status);
    link.daemon.setGreeting({controllerStateEnvelope({})});
    link->init();
    if (!QTest::qWaitFor([&] { return link->controllerState().has_value(); }))
        return std::nullopt;
    const auto information = observe(link->getDesktopGeneralInformation({}));
    if (!QTest::qWaitFor([&] { return information->finished; }) || information->error)
        return std::nullopt;
    return information->value;
}

} // namespace

// Test data columns need a type that the meta-type system knows. The macro has to stand at global
// scope, after the enum and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Command)

class TestTessdOperations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs private slots in the order of their declaration and pairs a test with its rows
    // by the _data suffix, so both names must change together. The test slot runs once for each
    // row.
    void command_sendsTheDaemonsOwnRecord_data();
    void command_sendsTheDaemonsOwnRecord();
    void command_forUnlistedFileset_data();
    void command_forUnlistedFileset();
    void command_whileDisconnected_isDroppedQuietly_data();
    void command_whileDisconnected_isDroppedQuietly();
    void verifyAndAck_areSentAsTheDaemonExpects();
    void overlappingSends_leaveWholeAndInCallOrder();
    void details_andCategories();
    void oneBadIcon_doesNotBlankTheCatalog();
    void answersOutOfOrder_reachTheirCallers();
    void unansweredRequests_timeOut();
    void deviceInformation_isBuiltAndKeptForOfflineUse();
    void clientStatus_withWrongKeys_data();
    void clientStatus_withWrongKeys();
    void version_data();
    void version();
    void lastConnected_data();
    void lastConnected();
    void cancelledToken_endsTheWaitForTheState();
    void waitsOutlivedByTheApi_endAsCancelled();
    void uiSettings_areReadOnceAndKept_data();
    void uiSettings_areReadOnceAndKept();
};

// "fileStatus" is what the daemon reports before the command, "pending" what the kiosk shows after
// it. Reinstall starts from an installed fileset but ends in pendingInstallation, the same as
// install.
void TestTessdOperations::command_sendsTheDaemonsOwnRecord_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fileStatus");
    QTest::addColumn<FilesetStatus>("pending");
    QTest::newRow("install") << Command::install << "installReq" << "NOT_INSTALLED" << FilesetStatus::pendingInstallation;
    QTest::newRow("uninstall") << Command::uninstall << "uninstallReq" << "INSTALLED" << FilesetStatus::pendingUninstallation;
    QTest::newRow("reinstall") << Command::reinstall << "reinstallReq" << "INSTALLED" << FilesetStatus::pendingInstallation;
}

void TestTessdOperations::command_sendsTheDaemonsOwnRecord()
{
    QFETCH(Command, command);
    QFETCH(QString, type);
    QFETCH(QString, fileStatus);
    QFETCH(FilesetStatus, pending);
    TessdLink link;
    const QByteArray fileset = filesetJson(7, QStringLiteral("Editor"), fileStatus,
                                           R"(,"statusTime":1700000000,"dependencies":[{"filesetRevisionId":3,"version":2}])");
    connectWithState(link, controllerStateEnvelope({fileset}));

    const auto sent = observe(run(*link, command, 7));
    QTRY_VERIFY(sent->finished);
    QVERIFY(!sent->error);
    QCOMPARE(link->filesetRequest(7)->status(), pending);

    const auto frames = link.daemon.receivedOfType(type);
    QTRY_COMPARE(link.daemon.receivedOfType(type).size(), 1);
    const QByteArray frame = link.daemon.receivedOfType(type).first();
    const QByteArray body = "/" + type.toLatin1();
    QCOMPARE(jsonInt(frame, body + "/filesets/0/filesetRevisionId"), 7);
    QCOMPARE(jsonInt(frame, body + "/filesets/0/statusTime"), 1700000000);
    QCOMPARE(jsonInt(frame, body + "/filesets/0/dependencies/0/filesetRevisionId"), 3);
    QCOMPARE(jsonText(frame, body + "/filesets/0/kioskInfo/title"), QStringLiteral("Editor"));
    QVERIFY(!jsonInt(frame, body + "/filesets/1/filesetRevisionId"));
    for (const char *other : {"/controllerState", "/security", "/getUserNotificationsReq", "/ackUserNotificationReq",
                              "/clientStatusReq"})
        QVERIFY(jsonIsNull(frame, other));
}

void TestTessdOperations::command_forUnlistedFileset_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("install") << Command::install;
    QTest::newRow("uninstall") << Command::uninstall;
    QTest::newRow("reinstall") << Command::reinstall;
}

// The state lists fileset 7 only, so a command for 42 has no record to send and must fail before
// anything is written. The error text has to name the id that was asked for.
void TestTessdOperations::command_forUnlistedFileset()
{
    QFETCH(Command, command);
    TessdLink link;
    connectWithState(link, controllerStateEnvelope({filesetJson(7, QStringLiteral("Editor"))}));
    const auto sent = observe(run(*link, command, 42));
    QTRY_VERIFY(sent->finished);
    QVERIFY(sent->failedWith<ServerApiException>());
    try {
        std::rethrow_exception(sent->error);
    } catch (const ServerApiException &error) {
        QCOMPARE(error.toString(), QStringLiteral("ServerApiException: fileset (id:42) not found"));
    }
    // Nothing went out; a following command shows the connection is still in order.
    const auto next = observe(link->verifyDevice());
    // Had the failed command written a frame, that frame would have arrived ahead of this one, and
    // either the count or the type would be wrong.
    QTRY_COMPARE(link.daemon.received().size(), 1);
    QCOMPARE(jsonText(link.daemon.received().first(), "/msgType"), QStringLiteral("verifyReq"));
}

void TestTessdOperations::command_whileDisconnected_isDroppedQuietly_data()
{
    QTest::addColumn<bool>("noticed"); // whether the kiosk saw the connection end before the send
    QTest::addColumn<QString>("line");
    QTest::newRow("between two connections")
        << true << QStringLiteral("[TESSD] Cannot send message to tessd as it is not connected");
    // The daemon is gone but the kiosk learns it only from the failing write.
    QTest::newRow("daemon reset just before") << false << QStringLiteral("[TESSD] Failed to write message to tessd");
}

void TestTessdOperations::command_whileDisconnected_isDroppedQuietly()
{
    QFETCH(bool, noticed);
    QFETCH(QString, line);
    LogCapture log;
    TessdLink link;
    connectWithState(link, controllerStateEnvelope({filesetJson(7, QStringLiteral("Editor"))}));
    QCOMPARE(link->filesetRequest(7)->status(), FilesetStatus::notInstalled);

    // The daemon has gone and does not take the next connection yet.
    link.daemon.refuse();
    if (noticed) {
        link.daemon.closeClient();
        QTRY_VERIFY(!link->socketConnected());
    } else {
        link.daemon.resetClient();
        QVERIFY(link->socketConnected());
    }
    log.clear();

    const auto install = observe(link->installFileset(7));
    QTRY_VERIFY(install->finished);
    QVERIFY(!install->error);
    QVERIFY(install->value.has_value());
    QVERIFY(!install->value->has_value());
    QTRY_VERIFY(!link->socketConnected());
    // Not sent, so not pending.
    QCOMPARE(link->filesetRequest(7)->status(), FilesetStatus::notInstalled);
    QVERIFY2(log.messages(LogLevel::Severe).contains(line), qPrintable(log.messages(LogLevel::Severe).join(u'|')));
    QVERIFY(link.daemon.receivedOfType(QStringLiteral("installReq")).isEmpty());
    QCOMPARE(link->connectionStatus(), ConnectionStatus::notConnectedToTESSD);
}

// The verify frame is compared byte by byte, which fixes the order of the keys and the explicit
// nulls for unused sections. A new section in the envelope therefore changes the expected text
// here.
void TestTessdOperations::verifyAndAck_areSentAsTheDaemonExpects()
{
    TessdLink link;
    connectWithState(link, controllerStateEnvelope({}));
    const auto verify = observe(link->verifyDevice());
    const auto ack = observe(link->ackUserNotification(QStringLiteral("alice"), 12));
    QTRY_VERIFY(verify->finished && ack->finished);
    QTRY_COMPARE(link.daemon.received().size(), 2);
    QCOMPARE(link.daemon.received().at(0),
             QByteArray(R"({"msgType":"verifyReq","controllerState":null,"installReq":null,"uninstallReq":null,)"
                        R"("reinstallReq":null,"security":null,"getUserNotificationsReq":null,)"
                        R"("ackUserNotificationReq":null,"clientStatusReq":null})"));
    const QByteArray acked = link.daemon.received().at(1);
    QCOMPARE(jsonMinified(acked, "/ackUserNotificationReq"), QByteArray(R"({"username":"alice","messageId":12})"));
}

// A frame far larger than the socket takes in one go is still being written when the next
// sends begin; each frame must reach the daemon whole, in the order of the calls, and a send
// must not complete before its bytes are written.
void TestTessdOperations::overlappingSends_leaveWholeAndInCallOrder()
{
    TessdLink link;
    const QByteArray bulk(16 << 20, 'x');
    connectWithState(link, controllerStateEnvelope({filesetJson(7, QStringLiteral("Editor"), QStringLiteral("NOT_INSTALLED"),
                                                                ",\"errorMessage\":\"" + bulk + '"')}));
    const auto install = observe(link->installFileset(7));
    const auto verify = observe(link->verifyDevice());
    const auto ack = observe(link->ackUserNotification(QStringLiteral("alice"), 3));
    // More than the two ends of a loopback connection buffer: it cannot leave in one go.
    QVERIFY(!install->finished);
    QCOMPARE(link->filesetRequest(7)->status(), FilesetStatus::notInstalled);

    QTRY_VERIFY(install->finished && verify->finished && ack->finished);
    QVERIFY(!install->error && !verify->error && !ack->error);
    QCOMPARE(link->filesetRequest(7)->status(), FilesetStatus::pendingInstallation);
    QTRY_COMPARE(link.daemon.received().size(), 3);
    const QList<QByteArray> &frames = link.daemon.received();
    QCOMPARE(jsonText(frames[0], "/msgType"), QStringLiteral("installReq"));
    QCOMPARE(jsonText(frames[0], "/installReq/filesets/0/errorMessage")->size(), bulk.size());
    QCOMPARE(jsonText(frames[1], "/msgType"), QStringLiteral("verifyReq"));
    QCOMPARE(jsonText(frames[2], "/msgType"), QStringLiteral("ackUserNotificationReq"));
}

void TestTessdOperations::details_andCategories()
{
    TessdLink link;
    StateFlags flags;
    flags.extra = R"(,"categoryResponse":{"categories":[)"
                  R"({"id":1,"parentId":0,"name":"Office","iconData":"aWNvbg=="},)"
                  R"({"id":2,"parentId":1,"name":"Writing"},)"
                  R"({"id":3,"name":"Orphan"}]})";
    connectWithState(link, controllerStateEnvelope({filesetJson(7, QStringLiteral("Editor"))}, flags));

    const auto categories = observe(link->getCategories());
    QTRY_VERIFY(categories->finished);
    QVERIFY(!categories->error);
    const QList<FilesetCategoryModel> &list = *categories->value;
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].name, QStringLiteral("Office"));
    QCOMPARE(list[0].parentId, std::nullopt);
    QCOMPARE(list[0].iconData, QByteArray("aWNvbg=="));
    QCOMPARE(list[1].parentId, std::optional<qint64>(1));
    QCOMPARE(list[1].iconData, QByteArray());
    // Without "parentId" the daemon's default -1 is kept as the parent.
    QCOMPARE(list[2].parentId, std::optional<qint64>(-1));

    const auto found = observe(link->getFilesetDetails(7, link->newCancelToken()));
    const auto missing = observe(link->getFilesetDetails(8, {}));
    QTRY_VERIFY(found->finished && missing->finished);
    QCOMPARE(found->value->title, QStringLiteral("Editor"));
    QCOMPARE(found->value->statusModel, link->filesetRequest(7));
    QVERIFY(missing->failedWith<ServerApiNotFoundException>());
}

// What the screens get: the whole list and the details, not "Failed to load data".
void TestTessdOperations::oneBadIcon_doesNotBlankTheCatalog()
{
    LogCapture log;
    TessdLink link;
    // "%%%" is not valid Base64, so the icon cannot be decoded while the rest of the record is
    // sound.
    const QByteArray bad = R"({"filesetRevisionId":8,"status":"INSTALLED","kioskInfo":{"title":"Bad icon","iconData":"%%%"}})";
    connectWithState(link, controllerStateEnvelope({filesetJson(7, QStringLiteral("Editor")), bad}));

    const auto list = observe(link->getFilesetsList({}));
    const auto details = observe(link->getFilesetDetails(8, {}));
    QTRY_VERIFY(list->finished && details->finished);
    QVERIFY(!list->error && !details->error);
    QCOMPARE(list->value->size(), 2);
    QCOMPARE(list->value->at(1).title, QStringLiteral("Bad icon"));
    QVERIFY(!list->value->at(1).icon);
    QCOMPARE(details->value->title, QStringLiteral("Bad icon"));
    // The complete list of warnings is compared: a single line, although both the list and the
    // details present the fileset.
    QCOMPARE(log.messages(LogLevel::Warning),
             QStringList{QStringLiteral("[TESSD] The icon of fileset 8 cannot be read; it is shown without it")});
}

void TestTessdOperations::answersOutOfOrder_reachTheirCallers()
{
    TessdLink link;
    connectWithState(link, controllerStateEnvelope({}));
    // The daemon holds the requests and answers the later one first.
    link.daemon.setResponder([&link](const QByteArray &payload) {
        // Nothing is answered until all three requests have arrived. The third call of the
        // responder then walks the received frames from the newest to the oldest, so bob is
        // answered first and alice last.
        if (link.daemon.received().size() < 3)
            return;
        for (auto it = link.daemon.received().crbegin(); it != link.daemon.received().crend(); ++it) {
            const QString type = *jsonText(*it, "/msgType");
            if (type == QStringLiteral("getUserNotificationsReq")) {
                const qint64 id = *jsonInt(*it, "/getUserNotificationsReq/requestId");
                const QString user = *jsonText(*it, "/getUserNotificationsReq/username");
                // The user name from the request is put into the message, so an answer that
                // reached the wrong caller would show in the text.
                link.daemon.send(userNotificationsRespEnvelope(id, {{id * 100, u"{\"for\":\"" + user + u"\"}"}}));
            } else if (type == QStringLiteral("clientStatusReq")) {
                link.daemon.send(clientStatusRespEnvelope(*jsonInt(*it, "/clientStatusReq/requestId"), clientStatusJson()));
            }
        }
        Q_UNUSED(payload);
    });
    const auto alice = observe(link->getUserNotifications(QStringLiteral("alice")));
    const auto information = observe(link->getDesktopGeneralInformation({}));
    const auto bob = observe(link->getUserNotifications(QStringLiteral("bob")));
    QTRY_VERIFY(alice->finished && bob->finished && information->finished);
    QVERIFY(!alice->error && !bob->error && !information->error);

    const auto aliceId = *jsonInt(link.daemon.received().at(0), "/getUserNotificationsReq/requestId");
    const auto bobId = *jsonInt(link.daemon.received().at(2), "/getUserNotificationsReq/requestId");
    // Both kinds of request draw their ids from one counter. With alice at n, the client status
    // request takes n + 1 and bob gets n + 2.
    QCOMPARE(bobId, aliceId + 2);
    QCOMPARE(alice->value->requestId, aliceId);
    QCOMPARE(alice->value->notifications.first().jsonMessage, QStringLiteral("{\"for\":\"alice\"}"));
    QCOMPARE(bob->value->notifications.first().jsonMessage, QStringLiteral("{\"for\":\"bob\"}"));
    QCOMPARE(information->value->clientName, QStringLiteral("Desk 12"));
}

void TestTessdOperations::unansweredRequests_timeOut()
{
    using namespace std::chrono_literals;
    LogCapture log;
    // A daemon that never answers, and a kiosk that has no daemon at all and nothing cached.
    // The limit is ten seconds; the silent link waits less, the path is the same.
    TessdLink silent;
    QCOMPARE(silent->connection().responseTimeout(), 10s);
    silent->connection().setResponseTimeout(300ms);
    connectWithState(silent, controllerStateEnvelope({}));
    TessdLink offline(false);
    offline->connection().setResponseTimeout(300ms);
    offline->init();

    // The offline requests cannot be sent: they fail at once, not after the limit.
    offline->connection().setResponseTimeout(10s);
    const auto offlineNotifications = observe(offline->getUserNotifications(QStringLiteral("alice")));
    const auto information = observe(offline->getDesktopGeneralInformation(offline->newCancelToken()));
    QTRY_VERIFY_WITH_TIMEOUT(offlineNotifications->finished && information->finished, 2000);
    for (const std::exception_ptr &error : {offlineNotifications->error, information->error}) {
        try {
            std::rethrow_exception(error);
        } catch (const ServerApiNotConnectedException &notConnected) {
            QCOMPARE(notConnected.toString(), QStringLiteral("ServerApiException: Not connected"));
        } catch (...) {
            QFAIL("not the not-connected failure");
        }
    }
    QVERIFY(offline->connection().pendingRequests().requestIds().empty());
    QVERIFY(log.messages(LogLevel::Severe).contains(QStringLiteral("[TESSD] Cannot send message to tessd as it is not connected")));

    const auto notifications = observe(silent->getUserNotifications(QStringLiteral("alice")));
    QTRY_VERIFY_WITH_TIMEOUT(notifications->finished, 13000);
    QVERIFY(notifications->failedWith<ServerApiTimeoutException>());
    try {
        std::rethrow_exception(notifications->error);
    } catch (const ServerApiTimeoutException &timeout) {
        QCOMPARE(timeout.toString(), QStringLiteral("ServerApiException: Timeout"));
    }

    // The answer that comes too late finds nobody and is dropped with a line.
    const qint64 id = *jsonInt(silent.daemon.received().first(), "/getUserNotificationsReq/requestId");
    silent.daemon.send(userNotificationsRespEnvelope(id, {}));
    QTRY_VERIFY(log.messages(LogLevel::Severe).contains(
        QStringLiteral("[TESSD] Received getUserNotificationsResponse without a pending request, discarding")));
    QVERIFY(silent->socketConnected());
}

void TestTessdOperations::deviceInformation_isBuiltAndKeptForOfflineUse()
{
    TessdLink link;
    // Starting from the daemon's own port keeps the link able to connect. The configuration is set
    // before init() runs in connectWithState().
    TessdAppConfiguration configuration = configurationWithPort(link.daemon.port());
    configuration.server = QStringLiteral("mgmt.example");
    configuration.primaryPort = 20015;
    configuration.tickleInterval = 90;
    configuration.fileCheckInterval = 3600;
    configuration.boosters[0] = {QStringLiteral("b1.example"), 20030};
    // Slot 1 stays unset and is left out of the result, while slot 2 has a name and port 0 and is
    // listed as "b3.example:0".
    configuration.boosters[2] = {QStringLiteral("b3.example"), 0};
    link.configuration.setConfiguration(configuration);
    answerClientStatus(link.daemon, clientStatusJson(0x10123407, R"(,"revision":"7","lastSuccessfulConnection":1700000000)"));
    connectWithState(link, controllerStateEnvelope({}));

    const auto first = observe(link->getDesktopGeneralInformation({}));
    QTRY_VERIFY(first->finished);
    QVERIFY(!first->error);
    const DesktopInformationModel &information = *first->value;
    QCOMPARE(information.boosters, (QStringList{"b1.example:20030", "b3.example:0"}));
    QCOMPARE(information.server, QStringLiteral("mgmt.example:20015"));
    QCOMPARE(information.clientName, QStringLiteral("Desk 12"));
    QCOMPARE(information.currentStatus, QStringLiteral("Idle"));
    QVERIFY(information.connectedToServer);
    QVERIFY(!information.updatesFound);
    QCOMPARE(information.lastConnected, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC).toLocalTime());
    QCOMPARE(information.address, QStringLiteral("192.0.2.15"));
    // 0x10123407 splits into 0x10, 0x12 and 0x34, which gives 16.18.52. The last byte, 07, is not
    // shown; the 7 in brackets comes from the "revision" key.
    QCOMPARE(information.version, QStringLiteral("16.18.52 (Rev. 7)"));
    QCOMPARE(information.platform, QStringLiteral("macOS 14.2"));
    QCOMPARE(information.modelNumber, 7);
    QVERIFY(!information.isArchived);
    QCOMPARE(information.tickleInterval, 90);
    QCOMPARE(information.fileCheckInterval, 3600);
    QCOMPARE(link.daemon.receivedOfType(QStringLiteral("clientStatusReq")).size(), 1);

    // Connected, every call asks again...
    const auto second = observe(link->getDesktopGeneralInformation({}));
    QTRY_VERIFY(second->finished);
    QCOMPARE(link.daemon.receivedOfType(QStringLiteral("clientStatusReq")).size(), 2);

    // ...while the daemon is away the last record comes back at once.
    link.daemon.refuse();
    link.daemon.closeClient();
    QTRY_VERIFY(!link->socketConnected());
    const auto offline = observe(link->getDesktopGeneralInformation({}));
    QTRY_VERIFY(offline->finished);
    QVERIFY(!offline->error);
    // The kept record equals the first one because the responder gave the same status both times.
    // The unchanged count below shows that no request was sent while offline.
    QCOMPARE(*offline->value, information);
    QCOMPARE(link.daemon.receivedOfType(QStringLiteral("clientStatusReq")).size(), 2);
}

// Each row spoils one key and names the key that the error must report. The replace() calls depend
// on the exact text of clientStatusJson(): if its defaults change, a pattern no longer matches and
// the row would send a valid status.
void TestTessdOperations::clientStatus_withWrongKeys_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("key");
    QTest::newRow("name missing")
        << QByteArray(R"({"currentStatus":"Idle","connectedToServer":true,"updatesFound":false,"platform":"p","modelNumber":7,"isArchived":false,"versionNumber":1})")
        << "clientName";
    QTest::newRow("model number real") << clientStatusJson().replace("\"modelNumber\":7", "\"modelNumber\":7.5") << "modelNumber";
    QTest::newRow("version as text") << clientStatusJson().replace("\"versionNumber\":269628416", "\"versionNumber\":\"1\"")
                                     << "versionNumber";
    QTest::newRow("flag null") << clientStatusJson().replace("\"isArchived\":false", "\"isArchived\":null") << "isArchived";
    QTest::newRow("last connection as text") << clientStatusJson(1, R"(,"lastSuccessfulConnection":"yesterday")")
                                             << "lastSuccessfulConnection";
}

void TestTessdOperations::clientStatus_withWrongKeys()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, key);
    TessdLink link;
    answerClientStatus(link.daemon, status);
    connectWithState(link, controllerStateEnvelope({}));
    const auto information = observe(link->getDesktopGeneralInformation({}));
    QTRY_VERIFY(information->finished);
    QVERIFY(information->failedWith<JsonTypeError>());
    // The JSON error reaches the caller as it is and is not wrapped into a server exception, so a
    // malformed answer stays distinct from a failed request.
    QVERIFY(!information->failedWith<ServerApiException>());
    try {
        std::rethrow_exception(information->error);
    } catch (const JsonTypeError &error) {
        QCOMPARE(error.key(), key);
    }
}

void TestTessdOperations::version_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("version");
    QTest::newRow("zero") << clientStatusJson(0) << "0.0.0";
    QTest::newRow("lowest byte hidden") << clientStatusJson(269628415) << "16.18.51";
    QTest::newRow("with revision") << clientStatusJson(269628416, R"(,"revision":7)") << "16.18.52 (Rev. 7)";
    QTest::newRow("revision text") << clientStatusJson(269628416, R"(,"revision":"b12")") << "16.18.52 (Rev. b12)";
    QTest::newRow("revision null") << clientStatusJson(269628416, R"(,"revision":null)") << "16.18.52";
    QTest::newRow("top not masked") << clientStatusJson(8589934592) << "512.0.0";
}

void TestTessdOperations::version()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, version);
    const std::optional<DesktopInformationModel> information = informationFor(status);
    QVERIFY(information);
    QCOMPARE(information->version, version);
}

void TestTessdOperations::lastConnected_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<qint64>("seconds"); // -1: none
    QTest::newRow("absent") << clientStatusJson() << qint64(-1);
    QTest::newRow("zero") << clientStatusJson(1, R"(,"lastSuccessfulConnection":0)") << qint64(-1);
    QTest::newRow("null") << clientStatusJson(1, R"(,"lastSuccessfulConnection":null)") << qint64(-1);
    QTest::newRow("set") << clientStatusJson(1, R"(,"lastSuccessfulConnection":1700000000)") << qint64(1700000000);
}

void TestTessdOperations::lastConnected()
{
    QFETCH(QByteArray, status);
    QFETCH(qint64, seconds);
    const std::optional<DesktopInformationModel> information = informationFor(status);
    QVERIFY(information);
    const std::optional<QDateTime> &last = information->lastConnected;
    if (seconds < 0) {
        QVERIFY(!last);
    } else {
        QVERIFY(last);
        QCOMPARE(last->toSecsSinceEpoch(), seconds);
        QCOMPARE(last->timeSpec(), Qt::LocalTime);
    }
}

// Without a daemon no state arrives, so both list calls stay waiting. Each has its own token, and
// cancelling one must end that call alone.
void TestTessdOperations::cancelledToken_endsTheWaitForTheState()
{
    TessdLink link(false);
    link->init();
    const CancelTokenPtr token = link->newCancelToken();
    const auto list = observe(link->getFilesetsList(token));
    const auto other = observe(link->getFilesetsList(link->newCancelToken()));
    // Lets the waits run once, so that the check below would catch a call that gave up early.
    QCoreApplication::processEvents();
    QVERIFY(!list->finished);
    token->cancel();
    QTRY_VERIFY(list->finished);
    QVERIFY(list->failedWith<ServerApiCancelledException>());
    // Another screen's wait goes on.
    QVERIFY(!other->finished);
}

// A screen still waiting when the daemon API goes away (the program ends) sees its wait
// cancelled, like any other abandoned wait, not a failure it would have to show.
void TestTessdOperations::waitsOutlivedByTheApi_endAsCancelled()
{
    TessdLink link(false);
    link->init();
    const auto list = observe(link->getFilesetsList(link->newCancelToken()));
    const auto details = observe(link->getFilesetDetails(7, {}));
    const auto credential = observe(link->securityReceivedOrCancelled({}));
    QCoreApplication::processEvents();
    QVERIFY(!list->finished && !details->finished && !credential->finished);
    // Destroys the API while three different waits are suspended in it, two of them without a
    // token. Only the observers may be used after this, not the link's arrow operator.
    link.api.reset();
    QTRY_VERIFY(list->finished && details->finished && credential->finished);
    QVERIFY(list->failedWith<ServerApiCancelledException>());
    QVERIFY(details->failedWith<ServerApiCancelledException>());
    QVERIFY(credential->failedWith<ServerApiCancelledException>());
}

void TestTessdOperations::uiSettings_areReadOnceAndKept_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("name");
    QTest::newRow("from the file") << QByteArray(R"({"kiosk_app_name":"Campus Apps"})") << "Campus Apps";
    QTest::newRow("no file") << QByteArray() << "Tessaro Kiosk";
    QTest::newRow("broken file") << QByteArray("{\"kiosk_app_name\":") << "Tessaro Kiosk";
}

// Each row has a new link and so reads its settings afresh; within one link the first result
// stays. This also holds for the rows without a usable file: the later write creates a valid one,
// yet the default name remains.
void TestTessdOperations::uiSettings_areReadOnceAndKept()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QTemporaryDir custom;
    qputenv("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
    // The guard also runs when a failed check returns early, so the variable cannot leak into the
    // next row. It is declared after the directory and therefore runs before the directory is
    // removed.
    const auto restore = qScopeGuard([] { qunsetenv("KIOSK_CUSTOM_DIR"); });
    const QString path = custom.path() + QStringLiteral("/settings.json");
    auto write = [&path](const QByteArray &bytes) {
        // The file object closes at the end of the lambda, which flushes the bytes before the
        // settings are read.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    if (!file.isEmpty())
        write(file);

    TessdLink link(false);
    const auto first = observe(link->getUiSettings());
    QTRY_VERIFY(first->finished);
    QVERIFY(!first->error);
    QCOMPARE(first->value->kioskAppName, name);

    // The file is read once for the whole run; a change afterwards is not seen.
    write(R"({"kiosk_app_name":"Changed"})");
    const auto second = observe(link->getUiSettings());
    QTRY_VERIFY(second->finished);
    QCOMPARE(second->value->kioskAppName, name);
}

// The guiless main creates a core application, enough for the event loop that sockets and timers
// need. The moc include must follow because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTessdOperations)
#include "tst_tessd_operations.moc"
