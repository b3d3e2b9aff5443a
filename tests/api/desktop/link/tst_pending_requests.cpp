// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/desktop/link/pending_requests.h"
#include "support/task_observer.h"

#include <QElapsedTimer>

#include <chrono>

using namespace std::chrono_literals;
using namespace kiosk;
using kiosk::test::observe;

namespace {

struct NotificationsAnswer {
    QString user;
};
struct StatusAnswer {
    int status = 0;
};

// How long the wait for request id took, to the millisecond, whatever its outcome.
QCoro::Task<qint64> timedWait(PendingRequests &requests, qint64 id)
{
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        co_await requests.waitForResponse<StatusAnswer>(id);
    } catch (const ServerApiTimeoutException &) {
    }
    co_return elapsed.elapsed();
}

} // namespace

class TestPendingRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idsComeFromOneCounter()
    {
        PendingRequests first;
        PendingRequests second;
        const qint64 a = first.newRequest();
        const qint64 b = second.newRequest();
        const qint64 c = first.newRequest();
        QCOMPARE(b, a + 1);
        QCOMPARE(c, a + 2);
        QCOMPARE(first.requestIds(), (std::vector<qint64>{a, c}));
        QCOMPARE(PendingRequests().timeout(), std::chrono::milliseconds(10s));
    }

    void answersOutOfOrderReachTheirOwnCallers()
    {
        PendingRequests requests;
        const qint64 n = requests.newRequest();
        const qint64 m = requests.newRequest();
        auto forN = observe(requests.waitForResponse<NotificationsAnswer>(n));
        auto forM = observe(requests.waitForResponse<NotificationsAnswer>(m));

        QVERIFY(requests.handleResponse(m, NotificationsAnswer{QStringLiteral("second")}));
        QTRY_VERIFY(forM->finished);
        QVERIFY(!forN->finished);
        QCOMPARE(forM->value->user, QStringLiteral("second"));
        QCOMPARE(requests.requestIds(), std::vector<qint64>{n});

        QVERIFY(requests.handleResponse(n, NotificationsAnswer{QStringLiteral("first")}));
        QTRY_VERIFY(forN->finished);
        QCOMPARE(forN->value->user, QStringLiteral("first"));
        QVERIFY(requests.requestIds().empty());
    }

    // The send is awaited before the wait begins, so a quick daemon can answer first.
    void answerBeforeTheWaitBegins()
    {
        PendingRequests requests;
        const qint64 id = requests.newRequest();
        QVERIFY(requests.handleResponse(id, StatusAnswer{3}));
        auto outcome = observe(requests.waitForResponse<StatusAnswer>(id));
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value->status, 3);
        QVERIFY(!requests.hasRequest(id));
    }

    void timeoutThenLateAnswer()
    {
        PendingRequests requests(20ms);
        const qint64 id = requests.newRequest();
        auto outcome = observe(requests.waitForResponse<StatusAnswer>(id));
        QCoreApplication::processEvents();
        QVERIFY(!outcome->finished);
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<ServerApiTimeoutException>());
        try {
            std::rethrow_exception(outcome->error);
        } catch (const ServerApiException &e) {
            QCOMPARE(e.toString(), QStringLiteral("ServerApiException: Timeout"));
        }
        QVERIFY(!requests.hasRequest(id));
        QVERIFY_THROWS_EXCEPTION(RequestNotFoundException, requests.handleResponse(id, StatusAnswer{1}));
    }

    // An answer that arrives before the time runs out is the caller's, even when the daemon's
    // frame and the end of the limit are handled in the same turn of the event loop.
    void answerJustBeforeTheLimitIsKept()
    {
        PendingRequests requests(0ms);
        const qint64 id = requests.newRequest();
        QTimer answer; // due together with the wait's own timer, and handled first
        answer.setSingleShot(true);
        connect(&answer, &QTimer::timeout, this, [&] { requests.handleResponse(id, StatusAnswer{7}); });
        answer.start(0);
        auto outcome = observe(requests.waitForResponse<StatusAnswer>(id));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error);
        QCOMPARE(outcome->value->status, 7);
        QVERIFY(!requests.hasRequest(id));
    }

    // The limit is a lower bound: an answer that comes before it must never be dropped as a
    // time-out. (A coarse timer moves its expiry by up to 5% to a round wall-clock moment,
    // so that about every second wait of a second would end up to 50 ms early.) Waits of
    // slightly different lengths start at different phases of those moments.
    void limitIsNeverCutShort()
    {
        PendingRequests requests;
        QList<std::pair<qint64, std::shared_ptr<kiosk::test::TaskOutcome<qint64>>>> waits;
        for (int i = 0; i < 8; ++i) {
            const qint64 limitMs = 1000 + 37 * i;
            requests.setTimeout(std::chrono::milliseconds(limitMs));
            waits.append({limitMs, observe(timedWait(requests, requests.newRequest()))});
        }
        for (const auto &[limitMs, outcome] : waits) {
            QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, 5000);
            QVERIFY2(*outcome->value >= limitMs,
                     qPrintable(QStringLiteral("a wait of %1 ms ended after %2 ms").arg(limitMs).arg(*outcome->value)));
        }
    }

    void secondAnswerIsDropped()
    {
        PendingRequests requests;
        const qint64 id = requests.newRequest();
        auto outcome = observe(requests.waitForResponse<StatusAnswer>(id));
        QVERIFY(requests.handleResponse(id, StatusAnswer{1}));
        // Still listed until the waiter runs: a duplicate is dropped, not an error.
        QVERIFY(!requests.handleResponse(id, StatusAnswer{2}));
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value->status, 1);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("unknown id") << "unknown";
        QTest::newRow("answer of another type") << "wrongType";
        QTest::newRow("owner destroyed while waiting") << "destroyed";
    }
    void failures()
    {
        QFETCH(QString, scenario);
        auto requests = std::make_unique<PendingRequests>();
        const qint64 id = requests->newRequest();
        auto outcome = observe(requests->waitForResponse<StatusAnswer>(scenario == u"unknown" ? id + 1000 : id));

        if (scenario == u"unknown") {
            QVERIFY(outcome->failedWith<RequestNotFoundException>());
            QVERIFY(requests->hasRequest(id)); // the real request is untouched
            return;
        }
        if (scenario == u"wrongType") {
            requests->handleResponse(id, NotificationsAnswer{QStringLiteral("x")});
            QTRY_VERIFY(outcome->finished);
            QVERIFY(outcome->failedWith<ServerApiException>());
            QVERIFY(!requests->hasRequest(id));
            return;
        }
        requests.reset();
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<ServerApiCancelledException>());
    }
};

QTEST_GUILESS_MAIN(TestPendingRequests)
#include "tst_pending_requests.moc"
