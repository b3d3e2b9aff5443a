// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/tessd_protocol.h"
#include "support/json_fixtures.h"
#include "support/parsed_json.h"
#include "utils/json_reader.h"

#include <QStringList>
#include <QTest>

using namespace kiosk;

namespace {

// The type and the bodies present, e.g. "MsgType.security [security]".
QString summary(const MsgWrapper &m)
{
    QStringList bodies;
    if (m.controllerState)
        bodies << QStringLiteral("controllerState");
    if (m.uninstallReq)
        bodies << QStringLiteral("uninstallReq");
    if (m.installReq)
        bodies << QStringLiteral("installReq");
    if (m.reinstallReq)
        bodies << QStringLiteral("reinstallReq");
    if (m.security)
        bodies << QStringLiteral("security");
    if (m.getUserNotificationsReq)
        bodies << QStringLiteral("getUserNotificationsReq");
    if (m.getUserNotificationsResp)
        bodies << QStringLiteral("getUserNotificationsResp");
    if (m.ackUserNotificationReq)
        bodies << QStringLiteral("ackUserNotificationReq");
    if (m.clientStatusReq)
        bodies << QStringLiteral("clientStatusReq");
    if (m.clientStatusResp)
        bodies << QStringLiteral("clientStatusResp");
    return printable(m.msgType) + QStringLiteral(" [") + bodies.join(QLatin1Char(',')) + QLatin1Char(']');
}

template<auto Member, typename T>
MsgWrapper with(MsgType type, T &&body)
{
    MsgWrapper m(type);
    m.*Member = std::forward<T>(body);
    return m;
}

MsgWrapper read(const QByteArray &json)
{
    const test::ParsedJson parsed(json);
    return MsgWrapper::fromJson(parsed.object());
}

QString outcome(const QByteArray &json)
{
    try {
        return summary(read(json));
    } catch (const JsonTypeError &error) {
        return QStringLiteral("error at ") + error.path();
    }
}

QStringList keysOf(const QByteArray &json)
{
    const test::ParsedJson parsed(json);
    QStringList keys;
    for (const auto member : parsed.object())
        keys << QString::fromUtf8(member.key.data(), qsizetype(member.key.size()));
    return keys;
}

KioskFileset sampleFileset()
{
    const test::ParsedJson parsed(test::fixture(QStringLiteral("records/fileset_full.json")));
    return KioskFileset::fromJson(parsed.object());
}

} // namespace

class TestTessdProtocol : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verifyCommandText();
    void installRequestWithOneFileset();
    void envelopeReading_data();
    void envelopeReading();
    void smallMessageDefaults();
    void clientStatusIsKeptParsedAndAsText();
    void msgTypeTexts();
};

void TestTessdProtocol::verifyCommandText()
{
    const MsgWrapper verify(MsgType::verifyReq);
    QCOMPARE(verify.toJson(),
             QByteArray(R"({"msgType":"verifyReq","controllerState":null,"installReq":null,"uninstallReq":null,)"
                        R"("reinstallReq":null,"security":null,"getUserNotificationsReq":null,)"
                        R"("ackUserNotificationReq":null,"clientStatusReq":null})"));
}

void TestTessdProtocol::installRequestWithOneFileset()
{
    const KioskFileset fileset = sampleFileset();
    MsgWrapper request(MsgType::installReq);
    request.installReq = InstallRequest{{fileset}};
    const QByteArray json = request.toJson();

    QCOMPARE(keysOf(json), QStringList({"msgType", "controllerState", "installReq", "uninstallReq", "reinstallReq",
                                        "security", "getUserNotificationsReq", "ackUserNotificationReq",
                                        "clientStatusReq"}));
    const QByteArray expected = R"({"msgType":"installReq","controllerState":null,"installReq":{"filesets":[)"
        + fileset.toJson()
        + R"(]},"uninstallReq":null,"reinstallReq":null,"security":null,"getUserNotificationsReq":null,)"
          R"("ackUserNotificationReq":null,"clientStatusReq":null})";
    QCOMPARE(json, expected);

    // Read back, it is the very record that was sent.
    const MsgWrapper received = read(json);
    QCOMPARE(summary(received), QStringLiteral("MsgType.installReq [installReq]"));
    QCOMPARE(received.installReq->filesets, QList<KioskFileset>{fileset});
}

void TestTessdProtocol::envelopeReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("result");

    QTest::newRow("newUserNotifications with body")
        << QByteArray(R"({"msgType":"newUserNotifications","newUserNotifications":{}})")
        << QStringLiteral("MsgType.newUserNotifications []");
    QTest::newRow("newUserNotifications without body")
        << QByteArray(R"({"msgType":"newUserNotifications"})") << QStringLiteral("MsgType.newUserNotifications []");
    QTest::newRow("newUserNotifications body not an object")
        << QByteArray(R"({"msgType":"newUserNotifications","newUserNotifications":[]})")
        << QStringLiteral("error at newUserNotifications");
    QTest::newRow("unknown type reads as controllerState")
        << QByteArray(R"({"msgType":"rebootReq"})") << QStringLiteral("MsgType.controllerState []");
    QTest::newRow("type texts are case-sensitive")
        << QByteArray(R"({"msgType":"Security","security":{}})") << QStringLiteral("MsgType.controllerState [security]");
    QTest::newRow("msgType missing") << QByteArray(R"({"security":{}})") << QStringLiteral("error at msgType");
    QTest::newRow("msgType null") << QByteArray(R"({"msgType":null})") << QStringLiteral("error at msgType");
    QTest::newRow("msgType not a text") << QByteArray(R"({"msgType":4})") << QStringLiteral("error at msgType");
    QTest::newRow("state null") << QByteArray(R"({"msgType":"controllerState","controllerState":null})")
                                << QStringLiteral("MsgType.controllerState []");
    QTest::newRow("state") << QByteArray(R"({"msgType":"controllerState","controllerState":{}})")
                           << QStringLiteral("MsgType.controllerState [controllerState]");
    QTest::newRow("state not an object") << QByteArray(R"({"msgType":"controllerState","controllerState":"{}"})")
                                         << QStringLiteral("error at controllerState");
    QTest::newRow("error deep inside the state")
        << QByteArray(R"({"msgType":"controllerState","controllerState":{"fileset":[{"kioskInfo":{}},)"
                      R"({"kioskInfo":{"title":5}}]}})")
        << QStringLiteral("error at controllerState.fileset[1].kioskInfo.title");
    QTest::newRow("security with only a certificate")
        << QByteArray(R"({"msgType":"security","security":{"certificate":"PEM"}})")
        << QStringLiteral("MsgType.security [security]");
    QTest::newRow("security key not a text")
        << QByteArray(R"({"msgType":"security","security":{"certificate":1}})")
        << QStringLiteral("error at security.certificate");
    QTest::newRow("request keys the kiosk writes are ignored")
        << QByteArray(R"({"msgType":"verifyReq","getUserNotificationsReq":5,"ackUserNotificationReq":[],)"
                      R"("clientStatusReq":"x","unknown":{}})")
        << QStringLiteral("MsgType.verifyReq []");
    QTest::newRow("notifications response without requestId")
        << QByteArray(R"({"msgType":"getUserNotificationsResp","getUserNotificationsResp":{}})")
        << QStringLiteral("MsgType.getUserNotificationsResp [getUserNotificationsResp]");
    QTest::newRow("notifications element not an object")
        << QByteArray(R"({"msgType":"getUserNotificationsResp","getUserNotificationsResp":{"notifications":[{},3]}})")
        << QStringLiteral("error at getUserNotificationsResp.notifications[1]");
    QTest::newRow("notifications not a list")
        << QByteArray(R"({"msgType":"getUserNotificationsResp","getUserNotificationsResp":{"notifications":{}}})")
        << QStringLiteral("error at getUserNotificationsResp.notifications");
    QTest::newRow("notifications requestId real")
        << QByteArray(R"({"msgType":"getUserNotificationsResp","getUserNotificationsResp":{"requestId":2.0}})")
        << QStringLiteral("error at getUserNotificationsResp.requestId");
    QTest::newRow("client status")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":3,"clientStatusJson":"{}"}})")
        << QStringLiteral("MsgType.clientStatusResp [clientStatusResp]");
    QTest::newRow("client status list text")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":3,"clientStatusJson":"[]"}})")
        << QStringLiteral("error at clientStatusResp.clientStatusJson");
    QTest::newRow("client status text not JSON")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":3,"clientStatusJson":"{"}})")
        << QStringLiteral("error at clientStatusResp.clientStatusJson");
    QTest::newRow("client status as object, not text")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":3,"clientStatusJson":{}}})")
        << QStringLiteral("error at clientStatusResp.clientStatusJson");
    QTest::newRow("client status without it")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":3}})")
        << QStringLiteral("error at clientStatusResp.clientStatusJson");
    QTest::newRow("client status without requestId")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"clientStatusJson":"{}"}})")
        << QStringLiteral("error at clientStatusResp.requestId");
    QTest::newRow("client status requestId null")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":null,"clientStatusJson":"{}"}})")
        << QStringLiteral("error at clientStatusResp.requestId");
    QTest::newRow("client status requestId text")
        << QByteArray(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":"3","clientStatusJson":"{}"}})")
        << QStringLiteral("error at clientStatusResp.requestId");
}

void TestTessdProtocol::envelopeReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, result);
    QCOMPARE(outcome(json), result);
}

void TestTessdProtocol::smallMessageDefaults()
{
    const MsgWrapper security = read(R"({"msgType":"security","security":{"certificate":"CERT"}})");
    QCOMPARE(security.security->certificate, QStringLiteral("CERT"));
    QCOMPARE(security.security->privateKey, QString());

    const MsgWrapper response = read(R"({"msgType":"getUserNotificationsResp","getUserNotificationsResp":)"
                                     R"({"notifications":[{"messageId":9},{"jsonMessage":"{\"a\":1}"}]}})");
    const GetUserNotificationsResponse &r = *response.getUserNotificationsResp;
    QCOMPARE(r.requestId, 0);
    QCOMPARE(r.notifications.size(), 2);
    QCOMPARE(r.notifications[0].messageId, 9);
    QCOMPARE(r.notifications[0].jsonMessage, QString());
    QCOMPARE(r.notifications[1].messageId, 0);
    QCOMPARE(r.notifications[1].jsonMessage, QStringLiteral("{\"a\":1}"));

    // The requests the kiosk writes, key order included.
    MsgWrapper ack(MsgType::ackUserNotificationReq);
    ack.ackUserNotificationReq = AckUserNotificationRequest{QStringLiteral("jdoe"), 12};
    QVERIFY(ack.toJson().contains(R"("ackUserNotificationReq":{"username":"jdoe","messageId":12})"));
    MsgWrapper get(MsgType::getUserNotificationsReq);
    get.getUserNotificationsReq = GetUserNotificationsRequest{5, QStringLiteral("jdoe")};
    QVERIFY(get.toJson().contains(R"("getUserNotificationsReq":{"requestId":5,"username":"jdoe"})"));
    MsgWrapper status(MsgType::clientStatusReq);
    status.clientStatusReq = ClientStatusRequest{6};
    QVERIFY(status.toJson().endsWith(R"("clientStatusReq":{"requestId":6}})"));
}

void TestTessdProtocol::clientStatusIsKeptParsedAndAsText()
{
    const MsgWrapper m = read(R"({"msgType":"clientStatusResp","clientStatusResp":{"requestId":7,)"
                              R"("clientStatusJson":"{\"clientName\":\"Mac-1\",\"modelNumber\":3}"}})");
    const ClientStatusResponse &r = *m.clientStatusResp;
    QCOMPARE(r.requestId, 7);
    QVERIFY(r.clientStatus.isObject());
    QCOMPARE(r.clientStatus.text(), QByteArray(R"({"clientName":"Mac-1","modelNumber":3})"));
    // The parse outlives the envelope's own document.
    QCOMPARE(json::stringOr(r.clientStatus.object(), "clientName"), QStringLiteral("Mac-1"));
    QCOMPARE(json::intOr(r.clientStatus.object(), "modelNumber", 0), 3);
}

void TestTessdProtocol::msgTypeTexts()
{
    for (const auto &row : msgTypeTable) {
        QCOMPARE(msgTypeToString(row.value), QString::fromLatin1(row.text.data(), qsizetype(row.text.size())));
        QCOMPARE(msgTypeFromString(row.text), row.value);
    }
    QCOMPARE(msgTypeFromString(std::string_view("nonsense")), MsgType::controllerState);
    QCOMPARE(msgTypeFromString(std::string_view("")), MsgType::controllerState);
    QCOMPARE(printable(MsgType::verifyReq), QStringLiteral("MsgType.verifyReq"));
    QCOMPARE(mapKeyOfValue(msgTypeTable, MsgType::clientStatusResp), std::optional<std::string_view>("clientStatusResp"));
    QCOMPARE(mapGetOrDefault(msgTypeTable, "verifyReq", MsgType::security), MsgType::verifyReq);
    QCOMPARE(mapGetOrDefault(msgTypeTable, "verify", MsgType::security), MsgType::security);
}

QTEST_GUILESS_MAIN(TestTessdProtocol)
#include "tst_tessd_protocol.moc"
