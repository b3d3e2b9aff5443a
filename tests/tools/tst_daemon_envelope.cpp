// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The simulator's side of the envelope against the kiosk's: what the simulated daemon writes
// the kiosk reads back unchanged, and what the kiosk writes the simulator reads back.

#include "daemon_envelope.h"
#include "support/json_fixtures.h"
#include "support/parsed_json.h"
#include "utils/json_reader.h"

#include <QTest>

using namespace kiosk;

namespace {

template<auto Member, typename T>
MsgWrapper with(MsgType type, T &&body)
{
    MsgWrapper m(type);
    m.*Member = std::forward<T>(body);
    return m;
}

KioskFileset sampleFileset()
{
    const test::ParsedJson parsed(test::fixture(QStringLiteral("records/fileset_full.json")));
    return KioskFileset::fromJson(parsed.object());
}

} // namespace

class TestDaemonEnvelope : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void daemonToKiosk()
    {
        QByteArray stateJson = test::fixture(QStringLiteral("records/controller_state_full.json"));
        stateJson.replace(QByteArray("\"fileset\": []"),
                          QByteArray(QByteArray("\"fileset\": [") + test::fixture(QStringLiteral("records/fileset_full.json")) + "]"));
        const test::ParsedJson state(stateJson);

        QList<MsgWrapper> fromDaemon;
        fromDaemon << with<&MsgWrapper::controllerState>(MsgType::controllerState,
                                                         ControllerState::fromJson(state.object()));
        fromDaemon << with<&MsgWrapper::security>(
            MsgType::security, Security{QStringLiteral("-----BEGIN CERTIFICATE-----\nAA==\n"),
                                        QStringLiteral("-----BEGIN PRIVATE KEY-----\nBB==\n")});
        fromDaemon << with<&MsgWrapper::getUserNotificationsResp>(
            MsgType::getUserNotificationsResp,
            GetUserNotificationsResponse{4, {{1, QStringLiteral("{\"title\":\"Hi\"}")}, {2, QString()}}});
        fromDaemon << with<&MsgWrapper::clientStatusResp>(
            MsgType::clientStatusResp,
            ClientStatusResponse{5, *JsonDocument::parse(R"({"clientName":"Mac","versionNumber":17})")});
        fromDaemon << MsgWrapper(MsgType::newUserNotifications);
        for (const MsgWrapper &sent : fromDaemon) {
            const test::ParsedJson parsed(sim::daemonEnvelopeJson(sent));
            QCOMPARE(MsgWrapper::fromJson(parsed.object()), sent);
        }
        QCOMPARE(sim::daemonEnvelopeJson(MsgWrapper(MsgType::newUserNotifications)),
                 QByteArray(R"({"msgType":"newUserNotifications","controllerState":null,"security":null,)"
                            R"("getUserNotificationsResp":null,"newUserNotifications":{},"clientStatusResp":null})"));
    }

    void kioskToDaemon()
    {
        const KioskFileset fileset = sampleFileset();
        QList<MsgWrapper> fromKiosk;
        fromKiosk << with<&MsgWrapper::installReq>(MsgType::installReq, InstallRequest{{fileset}});
        fromKiosk << with<&MsgWrapper::uninstallReq>(MsgType::uninstallReq, UninstallRequest{{fileset}});
        fromKiosk << with<&MsgWrapper::reinstallReq>(MsgType::reinstallReq, ReinstallRequest{{fileset}});
        fromKiosk << with<&MsgWrapper::getUserNotificationsReq>(MsgType::getUserNotificationsReq,
                                                                GetUserNotificationsRequest{8, QStringLiteral("jdoe")});
        fromKiosk << with<&MsgWrapper::ackUserNotificationReq>(MsgType::ackUserNotificationReq,
                                                               AckUserNotificationRequest{QStringLiteral("jdoe"), 3});
        fromKiosk << with<&MsgWrapper::clientStatusReq>(MsgType::clientStatusReq, ClientStatusRequest{9});
        fromKiosk << MsgWrapper(MsgType::verifyReq);
        for (const MsgWrapper &sent : fromKiosk) {
            const test::ParsedJson parsed(sent.toJson());
            QCOMPARE(sim::readKioskEnvelope(parsed.object()), sent);
        }

        // A request body of the wrong kind is named by its path.
        const test::ParsedJson wrong(R"({"msgType":"clientStatusReq","clientStatusReq":{"requestId":"9"}})");
        try {
            sim::readKioskEnvelope(wrong.object());
            QFAIL("a text request id was read");
        } catch (const JsonTypeError &error) {
            QCOMPARE(error.path(), QStringLiteral("clientStatusReq.requestId"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDaemonEnvelope)
#include "tst_daemon_envelope.moc"
