// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The simulated daemon speaks the daemon's side of the kiosk protocol: what it sends on
// connect, how it answers queries, and how requests progress through controller states.

#include "api/desktop/wire/frame_writer.h"
#include "daemon_envelope.h"
#include "install_jobs.h"
#include "notification_store.h"
#include "server_routes.h"
#include "sim_daemon.h"
#include "sim_device.h"
#include "sim_fixture.h"
#include "sim_log.h"
#include "sim_test_client.h"
#include "scenario.h"
#include "utils/json_document.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>

using namespace kiosk;
using namespace kiosk::test;
using S = KioskFilesetStatus;

Q_DECLARE_METATYPE(QList<kiosk::KioskFilesetStatus>)
Q_DECLARE_METATYPE(kiosk::MsgType)

namespace {

constexpr int kTimeout = 10'000;

MsgWrapper filesetRequest(MsgType type, const KioskFileset &fileset)
{
    MsgWrapper message = SimTestClient::envelope(type);
    if (type == MsgType::installReq)
        message.installReq = InstallRequest{{fileset}};
    else if (type == MsgType::uninstallReq)
        message.uninstallReq = UninstallRequest{{fileset}};
    else
        message.reinstallReq = ReinstallRequest{{fileset}};
    return message;
}

MsgWrapper notificationsRequest(std::int64_t id, const QString &user)
{
    MsgWrapper message = SimTestClient::envelope(MsgType::getUserNotificationsReq);
    message.getUserNotificationsReq = GetUserNotificationsRequest{id, user};
    return message;
}

const MsgWrapper *answerWithId(const SimTestClient &client, MsgType type, std::int64_t id)
{
    for (const MsgWrapper &message : client.received) {
        if (message.msgType != type)
            continue;
        if (message.getUserNotificationsResp && message.getUserNotificationsResp->requestId == id)
            return &message;
        if (message.clientStatusResp && message.clientStatusResp->requestId == id)
            return &message;
    }
    return nullptr;
}

} // namespace

class TestTessdSimDaemon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { sim::setSimLogEnabled(false); }

    void greetsWithCredentialThenState()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.received.size() >= 2, kTimeout);

        QCOMPARE(client.received[0].msgType, MsgType::security);
        const Security security = *client.received[0].security;
        const QList<QSslCertificate> chain = QSslCertificate::fromData(security.certificate.toUtf8(), QSsl::Pem);
        QCOMPARE(chain.size(), 2); // the client certificate, then its CA
        QCOMPARE(chain[0].subjectInfo(QSslCertificate::CommonName).value(0), QStringLiteral("sim-device-0423"));
        QCOMPARE(chain[0].issuerDisplayName(), chain[1].subjectDisplayName());
        QVERIFY(!QSslKey(security.privateKey.toUtf8(), QSsl::Rsa, QSsl::Pem).isNull());

        QCOMPARE(client.received[1].msgType, MsgType::controllerState);
        const ControllerState &state = *client.received[1].controllerState;
        QVERIFY(state.fileset.size() >= 40);
        QCOMPARE(state.deviceId, QStringLiteral("sim-device-0423"));
        QCOMPARE(state.connected, true);
        QCOMPARE(state.enrolled, true);
        QCOMPARE(state.lockedStatus, false);
        QVERIFY(state.inventorySettings.has_value());
        QCOMPARE(state.inventorySettings->serverSslPort, std::int64_t(fixture.simulator->httpsPort()));
        QCOMPARE(state.inventorySettings->host, QStringLiteral("127.0.0.1"));
        QVERIFY(state.categoryResponse && !state.categoryResponse->categories.isEmpty());
        QVERIFY(client.readErrors.isEmpty());
    }

    void withoutCredentialOnlyTheStateArrives()
    {
        SimFixture fixture;
        sim::SimOptions options;
        options.sendSecurity = false;
        QVERIFY2(fixture.start(options), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(!client.received.isEmpty(), kTimeout);
        // Ask something so that anything the daemon sent before the answer has arrived.
        client.send(notificationsRequest(5, QStringLiteral("robin")));
        QTRY_VERIFY_WITH_TIMEOUT(answerWithId(client, MsgType::getUserNotificationsResp, 5), kTimeout);
        QCOMPARE(client.received.first().msgType, MsgType::controllerState);
        QCOMPARE(client.count(MsgType::security), 0);
    }

    void queriesAreAnsweredWithTheirRequestIds()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.lastState(), kTimeout);

        client.send(notificationsRequest(41, QStringLiteral("robin")));
        MsgWrapper status = SimTestClient::envelope(MsgType::clientStatusReq);
        status.clientStatusReq = ClientStatusRequest{42};
        client.send(status);
        client.send(notificationsRequest(43, QStringLiteral("alex")));

        QTRY_VERIFY_WITH_TIMEOUT(answerWithId(client, MsgType::getUserNotificationsResp, 43), kTimeout);
        QVERIFY(answerWithId(client, MsgType::getUserNotificationsResp, 41));
        const MsgWrapper *statusAnswer = answerWithId(client, MsgType::clientStatusResp, 42);
        QVERIFY(statusAnswer);

        // The client status carries every key the kiosk requires, with its kind.
        const simdjson::dom::object object = statusAnswer->clientStatusResp->clientStatus.object();
        using T = simdjson::dom::element_type;
        const QList<std::pair<const char *, T>> required = {
            {"clientName", T::STRING},  {"currentStatus", T::STRING}, {"connectedToServer", T::BOOL},
            {"updatesFound", T::BOOL},  {"platform", T::STRING},      {"modelNumber", T::INT64},
            {"isArchived", T::BOOL},    {"versionNumber", T::INT64},  {"lastSuccessfulConnection", T::INT64},
        };
        for (const auto &[key, kind] : required) {
            simdjson::dom::element value;
            QVERIFY2(object.at_key(key).get(value) == simdjson::SUCCESS, key);
            QVERIFY2(value.type() == kind, key);
        }

        // Every notification is a JSON object with an expiry; the expired one is handed out too.
        const QList<UserNotificationMessage> notifications =
            answerWithId(client, MsgType::getUserNotificationsResp, 41)->getUserNotificationsResp->notifications;
        QCOMPARE(notifications.size(), 5);
        int expired = 0;
        for (const UserNotificationMessage &notification : notifications) {
            const std::optional<JsonDocument> doc = JsonDocument::parse(notification.jsonMessage.toUtf8());
            QVERIFY(doc && doc->isObject());
            std::string_view expiresAt;
            QVERIFY(doc->object().at_key("expires_at").get(expiresAt) == simdjson::SUCCESS);
            const QDateTime expiry = QDateTime::fromString(QString::fromUtf8(expiresAt.data(), qsizetype(expiresAt.size())), Qt::ISODate);
            QVERIFY(expiry.isValid());
            if (expiry < QDateTime::currentDateTimeUtc())
                ++expired;
        }
        QCOMPARE(expired, 1);
    }

    void requestProgressesToItsFinalStatus_data()
    {
        QTest::addColumn<qint64>("revisionId");
        QTest::addColumn<MsgType>("request");
        QTest::addColumn<QList<KioskFilesetStatus>>("statuses");
        QTest::addColumn<QString>("errorMessagePart");

        QTest::newRow("package installs") << qint64(1101) << MsgType::installReq
                                          << QList<S>{S::notInstalled, S::waitingForInstallation, S::downloading,
                                                      S::installing, S::installed}
                                          << QString();
        QTest::newRow("installer fails with a message")
            << qint64(1106) << MsgType::installReq
            << QList<S>{S::notInstalled, S::waitingForInstallation, S::downloading, S::installing, S::installFailed}
            << QStringLiteral("not enough free disk space");
        QTest::newRow("licence error ends an App Store install")
            << qint64(1402) << MsgType::installReq
            << QList<S>{S::notInstalled, S::waitingForInstallation, S::appStoreNotEnoughLicenses} << QString();
        QTest::newRow("OS update prepares first")
            << qint64(1201) << MsgType::installReq
            << QList<S>{S::notInstalled, S::waitingForInstallation, S::mdmOsUpdatePreparing, S::downloading,
                        S::installing, S::installed}
            << QString();
        QTest::newRow("book without licence")
            << qint64(1503) << MsgType::installReq
            << QList<S>{S::notInstalled, S::waitingForInstallation, S::appStoreNoLicenseNeeded, S::appStoreInstalling,
                        S::appStoreInstalled}
            << QString();
        QTest::newRow("uninstall") << qint64(1102) << MsgType::uninstallReq
                                   << QList<S>{S::installed, S::uninstalling, S::notInstalled} << QString();
        QTest::newRow("reinstall") << qint64(1102) << MsgType::reinstallReq
                                   << QList<S>{S::installed, S::reinstall, S::downloading, S::installing, S::installed}
                                   << QString();
        QTest::newRow("not uninstallable: refused, then as before")
            << qint64(1107) << MsgType::uninstallReq << QList<S>{S::installed, S::uninstalling, S::installFailed, S::installed}
            << QString();
        QTest::newRow("dependency not offered")
            << qint64(1111) << MsgType::installReq << QList<S>{S::notInstalled, S::waitingForInstallation, S::installFailed}
            << QStringLiteral("dependency 1999");
    }

    void requestProgressesToItsFinalStatus()
    {
        QFETCH(qint64, revisionId);
        QFETCH(MsgType, request);
        QFETCH(QList<KioskFilesetStatus>, statuses);
        QFETCH(QString, errorMessagePart);

        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.currentFileset(revisionId), kTimeout);
        QSignalSpy finished(fixture.simulator->jobs(), &sim::InstallJobs::jobFinished);

        client.send(filesetRequest(request, *client.currentFileset(revisionId)));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(client.statusHistory(revisionId), statuses, kTimeout);
        if (!errorMessagePart.isEmpty()) {
            const std::optional<KioskFileset> fileset = client.currentFileset(revisionId);
            QVERIFY(fileset->errorMessage);
            QVERIFY2(fileset->errorMessage->contains(errorMessagePart), qPrintable(*fileset->errorMessage));
        }
    }

    void volumeLicenceWaitsForTheRepeatedRequest()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.currentFileset(1401), kTimeout);

        client.send(filesetRequest(MsgType::installReq, *client.currentFileset(1401)));
        QTRY_COMPARE_WITH_TIMEOUT(client.currentFileset(1401)->status, S::appStoreLicenseAssociated, kTimeout);
        QVERIFY(fixture.simulator->jobs()->isBusy(1401));

        // The kiosk asks again once the licence is associated; only then does it install.
        client.send(filesetRequest(MsgType::installReq, *client.currentFileset(1401)));
        QTRY_COMPARE_WITH_TIMEOUT(client.currentFileset(1401)->status, S::appStoreInstalled, kTimeout);
        QCOMPARE(client.statusHistory(1401),
                 (QList<S>{S::notInstalled, S::waitingForInstallation, S::appStoreLicenseAssociated, S::appStoreInstalling,
                           S::appStoreInstalled}));
    }

    void dependenciesAreInstalledFirstAndGuardTheirRemoval()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.currentFileset(1105), kTimeout);
        QCOMPARE(client.currentFileset(1104)->uninstallability, KioskFilesetInstallability::uninstallable);
        // Start from a device where the base is missing too.
        QVERIFY(fixture.simulator->control({QStringLiteral("set-status"), QStringLiteral("1104"), QStringLiteral("NOT_INSTALLED")}).ok);
        QTRY_COMPARE_WITH_TIMEOUT(client.currentFileset(1104)->status, S::notInstalled, kTimeout);

        client.send(filesetRequest(MsgType::installReq, *client.currentFileset(1105)));
        QTRY_COMPARE_WITH_TIMEOUT(client.currentFileset(1105)->status, S::installed, kTimeout);
        QCOMPARE(client.statusHistory(1104).last(2), (QList<S>{S::installing, S::installed}));
        // The base was installed before the pack finished, and cannot go while the pack stays.
        QCOMPARE(client.currentFileset(1104)->uninstallability, KioskFilesetInstallability::dependentIsInstalled);
        QCOMPARE(client.currentFileset(1104)->dependentFilesetInstalled, true);

        client.send(filesetRequest(MsgType::uninstallReq, *client.currentFileset(1105)));
        QTRY_COMPARE_WITH_TIMEOUT(client.currentFileset(1105)->status, S::notInstalled, kTimeout);
        QCOMPARE(client.currentFileset(1104)->uninstallability, KioskFilesetInstallability::uninstallable);
    }

    // The state goes out built from each record's kept JSON text: the same bytes as the
    // state written whole, at first and after changes that touch one record, others through
    // their dependencies, and every record at once.
    void stateFrameIsTheStateWrittenWhole_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("first state") << QString();
        QTest::newRow("status") << QStringLiteral("status");
        QTest::newRow("status of a dependent") << QStringLiteral("dependent");
        QTest::newRow("installation counted") << QStringLiteral("installed");
        QTest::newRow("icons put in") << QStringLiteral("icons");
        QTest::newRow("device flag") << QStringLiteral("locked");
    }

    void stateFrameIsTheStateWrittenWhole()
    {
        QFETCH(QString, change);
        sim::SimDevice device(sim::sampleScenario());
        device.setIconBaseUrl(QStringLiteral("http://127.0.0.1:4711"));
        device.setInventoryServer(QStringLiteral("127.0.0.1"), 4712);
        QByteArray frame;
        const auto whole = [&device] {
            MsgWrapper message = SimTestClient::envelope(MsgType::controllerState);
            message.controllerState = device.controllerState();
            return encodeFrame(sim::daemonEnvelopeJson(message));
        };
        const auto fromTexts = [&device, &frame] {
            MsgWrapper message = SimTestClient::envelope(MsgType::controllerState);
            message.controllerState = device.controllerStateWithoutFilesets();
            sim::writeStateFrame(frame, message, device.revisionIds(), device.filesetJsonTexts());
            return frame;
        };
        const QByteArray first = whole();
        QCOMPARE(fromTexts(), first);
        if (change.isEmpty())
            return;
        const QHash<std::int64_t, QByteArray> before = device.filesetJsonTexts();

        if (change == u"status")
            device.setStatus(1103, S::installFailed, std::nullopt, QStringLiteral("disk full"));
        else if (change == u"dependent")
            device.setStatus(1105, S::installed);
        else if (change == u"installed")
            device.noteInstalled(1104);
        else if (change == u"icons")
            device.setIconBaseUrl(QStringLiteral("http://127.0.0.1:4800"));
        else if (change == u"locked")
            device.setLocked(true);
        const QByteArray after = whole();
        QVERIFY(after != first);
        QCOMPARE(fromTexts(), after);
        // The base's record changed with its dependent's status, without being set itself.
        if (change == u"dependent")
            QVERIFY(device.filesetJsonTexts().value(1104) != before.value(1104));
    }

    void controlCommandsChangeTheState_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::newRow("lock") << QStringLiteral("lock") << QStringLiteral("lockedStatus");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("trackingState");
        QTest::newRow("link-down") << QStringLiteral("link-down") << QStringLiteral("connected");
        QTest::newRow("unenrol") << QStringLiteral("unenrol") << QStringLiteral("enrolled");
    }

    void controlCommandsChangeTheState()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.lastState(), kTimeout);

        auto changed = [&client, &field] {
            const ControllerState state = *client.lastState();
            if (field == u"lockedStatus")
                return state.lockedStatus == true;
            if (field == u"trackingState")
                return state.trackingState == TrackingState::missing;
            if (field == u"connected")
                return state.connected == false;
            return state.enrolled == false;
        };
        QVERIFY(!changed());
        QVERIFY(fixture.simulator->control({command}).ok);
        QTRY_VERIFY_WITH_TIMEOUT(changed(), kTimeout);
    }

    void notificationsAreAnnouncedAndAcknowledgedPerUser()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.lastState(), kTimeout);

        QVERIFY(fixture.simulator->control({QStringLiteral("notify"), QStringLiteral("Coffee machine fixed")}).ok);
        QTRY_COMPARE_WITH_TIMEOUT(client.count(MsgType::newUserNotifications), 1, kTimeout);
        client.send(notificationsRequest(1, QStringLiteral("robin")));
        QTRY_VERIFY_WITH_TIMEOUT(answerWithId(client, MsgType::getUserNotificationsResp, 1), kTimeout);
        const QList<UserNotificationMessage> before =
            answerWithId(client, MsgType::getUserNotificationsResp, 1)->getUserNotificationsResp->notifications;
        QCOMPARE(before.size(), 6);
        QVERIFY(before.last().jsonMessage.contains(QStringLiteral("Coffee machine fixed")));

        MsgWrapper ack = SimTestClient::envelope(MsgType::ackUserNotificationReq);
        ack.ackUserNotificationReq = AckUserNotificationRequest{QStringLiteral("robin"), 1001};
        client.send(ack);
        QTRY_COMPARE_WITH_TIMEOUT(client.count(MsgType::newUserNotifications), 2, kTimeout);

        client.send(notificationsRequest(2, QStringLiteral("robin")));
        client.send(notificationsRequest(3, QStringLiteral("alex")));
        QTRY_VERIFY_WITH_TIMEOUT(answerWithId(client, MsgType::getUserNotificationsResp, 3), kTimeout);
        auto ids = [&client](std::int64_t request) {
            QList<std::int64_t> result;
            for (const UserNotificationMessage &m :
                 answerWithId(client, MsgType::getUserNotificationsResp, request)->getUserNotificationsResp->notifications)
                result.append(m.messageId);
            return result;
        };
        QVERIFY(!ids(2).contains(1001));
        QVERIFY(ids(3).contains(1001));
    }

    void droppedKioskIsGreetedAgainWithTheCurrentState()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        auto client = std::make_unique<SimTestClient>(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client->currentFileset(1101), kTimeout);
        client->send(filesetRequest(MsgType::installReq, *client->currentFileset(1101)));
        QTRY_COMPARE_WITH_TIMEOUT(client->currentFileset(1101)->status, S::installed, kTimeout);

        QSignalSpy disconnected(&client->socket, &QTcpSocket::disconnected);
        QVERIFY(fixture.simulator->control({QStringLiteral("drop")}).ok);
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, kTimeout);

        SimTestClient again(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(again.received.size() >= 2, kTimeout);
        QCOMPARE(again.received[0].msgType, MsgType::security);
        QCOMPARE(again.currentFileset(1101)->status, S::installed);
    }

    void verifyIsRecordedAndReportedByTheServer()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.lastState(), kTimeout);
        QVERIFY(!sim::informationJson(*fixture.simulator->device()).contains("last_verified"));

        QSignalSpy verified(fixture.simulator->daemon(), &sim::SimDaemon::verifyReceived);
        client.send(SimTestClient::envelope(MsgType::verifyReq));
        QTRY_COMPARE_WITH_TIMEOUT(verified.size(), 1, kTimeout);
        QVERIFY(fixture.simulator->device()->lastVerified().isValid());
        QVERIFY(sim::informationJson(*fixture.simulator->device()).contains("\"last_verified\":"));
    }

    void faultyInputDoesNotStopTheDaemon()
    {
        SimFixture fixture;
        QVERIFY2(fixture.start(), qPrintable(fixture.error));
        SimTestClient client(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(client.lastState(), kTimeout);

        // A request for a fileset the daemon does not know is ignored; the link stays usable.
        KioskFileset unknown;
        unknown.filesetRevisionId = 999999;
        client.send(filesetRequest(MsgType::installReq, unknown));
        client.send(notificationsRequest(7, QStringLiteral("robin")));
        QTRY_VERIFY_WITH_TIMEOUT(answerWithId(client, MsgType::getUserNotificationsResp, 7), kTimeout);
        QVERIFY(!fixture.simulator->jobs()->isBusy(999999));

        // A frame that is not a JSON object ends that connection only.
        QSignalSpy disconnected(&client.socket, &QTcpSocket::disconnected);
        client.socket.write(encodeFrame("[1]"));
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, kTimeout);
        SimTestClient next(fixture.simulator->kioskPort());
        QTRY_VERIFY_WITH_TIMEOUT(next.lastState(), kTimeout);
    }
};

QTEST_GUILESS_MAIN(TestTessdSimDaemon)
#include "tst_tessd_sim_daemon.moc"
