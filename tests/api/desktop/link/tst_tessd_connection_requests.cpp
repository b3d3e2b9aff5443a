// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The requests of the daemon connection that wait for an answer: registered before the send,
// answered by id, and never left behind.

#include <QtTest>

#include "api/desktop/store/tessd_configuration_cache.h"
#include "api/desktop/link/tessd_connection.h"
#include "support/log_capture.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"

#include <stdexcept>

using namespace kiosk;
using namespace kiosk::test;

namespace {

QCoro::Task<void> writeThatFails(QIODevice *, QByteArray)
{
    throw std::runtime_error("the frame could not be built");
    co_return;
}

MsgWrapper clientStatusRequest(qint64 requestId)
{
    MsgWrapper envelope(MsgType::clientStatusReq);
    envelope.clientStatusReq = ClientStatusRequest{requestId};
    return envelope;
}

} // namespace

class TestTessdConnectionRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A send that fails with anything but a socket error reaches the caller at once, and the
    // request it registered goes with it instead of waiting for its time-out.
    void failedSend_leavesNoRequestBehind_data()
    {
        QTest::addColumn<bool>("notifications"); // else the client status behind the device information
        QTest::newRow("user notifications") << true;
        QTest::newRow("client status") << false;
    }
    void failedSend_leavesNoRequestBehind()
    {
        QFETCH(bool, notifications);
        TessdLink link;
        link->init();
        QTRY_VERIFY(link->socketConnected());
        link->connection().setFrameWriter(&writeThatFails);

        std::exception_ptr error;
        if (notifications) {
            const auto outcome = observe(link->getUserNotifications(QStringLiteral("alice")));
            QTRY_VERIFY(outcome->finished);
            error = outcome->error;
        } else {
            const auto outcome = observe(link->getDesktopGeneralInformation({}));
            QTRY_VERIFY(outcome->finished);
            error = outcome->error;
        }
        QVERIFY(error);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::rethrow_exception(error));
        QVERIFY(link->connection().pendingRequests().requestIds().empty());
        QVERIFY(link.daemon.received().isEmpty());
    }

    // The connection on its own: the request carries its id, the answer with that id
    // completes it, and the request is gone afterwards.
    void answerWithTheIdCompletesTheRequest()
    {
        FakeTessd daemon;
        QVERIFY(daemon.listen());
        MockAppConfigurationService service;
        service.setConfiguration(configurationWithPort(daemon.port()));
        TessdConfigurationCache configuration(&service);
        TessdConnection connection(&configuration);
        QList<MsgType> forwarded;
        connection.setEnvelopeHandler([&](MsgWrapper &&envelope) { forwarded.append(envelope.msgType); });
        daemon.setResponder([&daemon](const QByteArray &payload) {
            if (const auto id = jsonInt(payload, "/clientStatusReq/requestId"))
                daemon.send(clientStatusRespEnvelope(*id, clientStatusJson()));
        });
        connection.start();
        QTRY_VERIFY(connection.isConnected());

        const auto answered = observe(connection.exchange<ClientStatusResponse>(&clientStatusRequest));
        QVERIFY(!connection.pendingRequests().requestIds().empty());
        QTRY_VERIFY(answered->finished);
        QVERIFY(!answered->error);
        QCOMPARE(answered->value->requestId, *jsonInt(daemon.received().first(), "/clientStatusReq/requestId"));
        QVERIFY(connection.pendingRequests().requestIds().empty());
        // Answers are the connection's own; other envelopes go to the handler.
        QVERIFY(forwarded.isEmpty());
        daemon.send(newUserNotificationsEnvelope());
        QTRY_COMPARE(forwarded, QList<MsgType>{MsgType::newUserNotifications});

        const auto stopped = observe(connection.stop());
        QTRY_VERIFY(stopped->finished);
        QVERIFY(!connection.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestTessdConnectionRequests)
#include "tst_tessd_connection_requests.moc"
