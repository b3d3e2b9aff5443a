// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/awaitable_or_cancelled.h"
#include "api/desktop/link/tessd_api_cancel_token.h"
#include "support/task_observer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

using namespace kiosk;
using kiosk::test::observe;

namespace {

// Lets the same scenarios run with a task as the thing waited for. The awaitable is taken by value
// so that it lives in the coroutine frame for as long as the task is suspended.
QCoro::Task<int> taskOf(Awaitable<int> awaitable)
{
    co_return co_await awaitable;
}

} // namespace

class TestCancelToken : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cancelIsPermanent()
    {
        TessdApiCancelToken token;
        QVERIFY(!token.isCancelled());
        token.cancel();
        token.cancel(); // the second is harmless
        QVERIFY(token.isCancelled());
    }

    void awaitableOrCancelled_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("useTask");
        // Five scenarios for each of the two forms make ten rows.
        for (bool task : {false, true}) {
            const char *kind = task ? "task" : "awaitable";
            QTest::addRow("%s: no token", kind) << "noToken" << task;
            QTest::addRow("%s: value first", kind) << "valueFirst" << task;
            QTest::addRow("%s: cancelled while waiting", kind) << "cancelledWhileWaiting" << task;
            QTest::addRow("%s: cancelled before the wait", kind) << "cancelledBefore" << task;
            QTest::addRow("%s: cancelled, caller dropped the token", kind) << "tokenDropped" << task;
        }
    }
    void awaitableOrCancelled()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, useTask);
        Completer<int> event;
        // A null token means the wait cannot be cancelled, hence the check for null before the
        // late cancel() below.
        auto token = scenario == u"noToken" ? nullptr : std::make_shared<TessdApiCancelToken>();
        if (scenario == u"cancelledBefore")
            token->cancel();

        auto outcome = useTask ? observe(kiosk::awaitableOrCancelled(token, taskOf(event.awaitable())))
                               : observe(kiosk::awaitableOrCancelled(token, event.awaitable()));
        QCoreApplication::processEvents();

        if (scenario == u"noToken" || scenario == u"valueFirst") {
            QVERIFY(!outcome->finished);
            event.complete(5);
            QTRY_VERIFY(outcome->finished);
            if (token)
                token->cancel(); // too late to matter
            // Turns the loop once more so that a late cancellation has its chance to replace the
            // stored 5.
            QCoreApplication::processEvents();
            QCOMPARE(*outcome->value, 5);
            return;
        }
        if (scenario == u"cancelledWhileWaiting" || scenario == u"tokenDropped") {
            QVERIFY(!outcome->finished);
            token->cancel();
            if (scenario == u"tokenDropped")
                token.reset();
        }
        // Fails at once on cancellation, although the awaited event never came.
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<ServerApiCancelledException>());
        // The event arrives after its waiter has failed; it must not add a value to the outcome.
        event.complete(5);
        QCoreApplication::processEvents();
        QVERIFY(!outcome->value);
    }

    // The token's HTTP side aborts a request that the server never answers.
    void httpCancelTokenAbortsRunningReplies()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> accepted;
        // Connections are accepted but never answered, so the request keeps running until
        // something aborts it.
        connect(&server, &QTcpServer::newConnection, this, [&] { accepted.append(server.nextPendingConnection()); });

        QNetworkAccessManager network;
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
        TessdApiCancelToken token;
        // A manager is the parent of its replies and would delete them too. Declared after it, the
        // reply is destroyed first and leaves the parent by itself.
        std::unique_ptr<QNetworkReply> running(network.get(QNetworkRequest(url)));
        token.httpCancelToken()->registerReply(running.get());
        QTRY_VERIFY(!accepted.isEmpty()); // the request is on the wire, unanswered
        QCOMPARE(token.httpCancelToken()->runningReplies(), 1);

        // The spy has to be connected before cancel(), because an abort can emit finished() within
        // the call.
        QSignalSpy finished(running.get(), &QNetworkReply::finished);
        token.cancel();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(running->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(token.httpCancelToken()->isCancelled());
        QCOMPARE(token.httpCancelToken()->runningReplies(), 0);

        // A web call that starts after the cancellation is aborted as soon as it registers.
        std::unique_ptr<QNetworkReply> late(network.get(QNetworkRequest(url)));
        token.httpCancelToken()->registerReply(late.get());
        QTRY_VERIFY(late->isFinished());
        QCOMPARE(late->error(), QNetworkReply::OperationCanceledError);
    }

    void finishedRepliesAreForgotten()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // The length of 2 matches the body "{}", so the reply finishes without an error.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
                socket->disconnectFromHost();
            });
        });
        QNetworkAccessManager network;
        HttpCancelToken token;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())))));
        token.registerReply(reply.get());
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(token.runningReplies(), 0);
        // The reply is deleted before the token is cancelled: a token that still kept its pointer
        // would now reach a dead object.
        reply.reset();
        token.cancel(); // nothing left to abort, nothing dangling
        QVERIFY(token.isCancelled());
    }
};

QTEST_GUILESS_MAIN(TestCancelToken)
#include "tst_cancel_token.moc"
