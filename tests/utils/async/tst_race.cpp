// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "support/task_observer.h"
#include "utils/async/race.h"

#include <chrono>

using namespace std::chrono_literals;
using kiosk::Awaitable;
using kiosk::Completer;
using kiosk::RaceResult;
using kiosk::raceWithInterrupt;
using kiosk::raceWithTimeout;
using kiosk::test::observe;

namespace {

// A type of its own lets failedWith() tell the source's error from any other.
struct TestError : std::runtime_error {
    TestError() : std::runtime_error("test error") {}
};

// A task that finishes when the completer does, like the program's waits on daemon events.
QCoro::Task<int> taskOf(Awaitable<int> awaitable)
{
    co_return co_await awaitable;
}

// Far beyond the 5 s that the QTRY macros wait by default, so this limit cannot decide a race.
constexpr auto never = std::chrono::hours(1);

} // namespace

class TestRace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Who settles first decides the result; the loser arriving later changes nothing.
    void firstToSettleWins_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("useTask");
        // Two kinds of source times four events make eight rows, named like "task: failure".
        for (bool task : {false, true}) {
            const char *kind = task ? "task" : "awaitable";
            QTest::addRow("%s: value", kind) << "value" << task;
            QTest::addRow("%s: failure", kind) << "failure" << task;
            QTest::addRow("%s: interrupt", kind) << "interrupt" << task;
            QTest::addRow("%s: timeout", kind) << "timeout" << task;
        }
    }
    void firstToSettleWins()
    {
        QFETCH(QString, first);
        QFETCH(bool, useTask);
        Completer<int> source;
        Completer<void> interrupt;
        // Just the timeout row gets a limit that can expire; in the others the row's own event has
        // to settle the race.
        const auto timeout = first == u"timeout" ? 10ms : std::chrono::milliseconds(never);

        auto race = [&]() -> QCoro::Task<RaceResult<int>> {
            // One race with both limits: the interrupt and the time limit share one path.
            auto inner = useTask ? raceWithTimeout(taskOf(source.awaitable()), timeout)
                                 : raceWithTimeout(source.awaitable(), timeout);
            // The nested results are flattened into one: an empty outer result means the interrupt
            // won, an empty inner one the timeout. With the value 3 the outer holds an inner that
            // holds 3, and the inner is returned.
            return raceWithInterrupt(std::move(inner), interrupt.awaitable()).then([](RaceResult<RaceResult<int>> r) {
                return r ? *r : RaceResult<int>{};
            });
        };
        auto outcome = observe(race());
        QCoreApplication::processEvents();
        QVERIFY(!outcome->finished);

        if (first == u"value")
            source.complete(3);
        else if (first == u"failure")
            source.completeWithError(TestError{});
        else if (first == u"interrupt")
            interrupt.complete();
        QTRY_VERIFY(outcome->finished);
        // The losers now settle too; nothing may change any more.
        source.complete(4);
        // In the interrupt row this is a second completion, which a completer ignores, so the same
        // calls fit every row.
        interrupt.complete();
        QCoreApplication::processEvents();

        if (first == u"value") {
            QVERIFY(!outcome->error);
            QCOMPARE(outcome->value->value(), 3);
        } else if (first == u"failure") {
            QVERIFY(outcome->failedWith<TestError>());
        } else {
            QVERIFY(!outcome->error);
            // Still empty although the source has completed with 4 by now.
            QVERIFY(!outcome->value->has_value());
        }
    }

    // A screen keeps one token for its whole life and races every load against it: the
    // token must not keep a listener per finished wait, nor the source one per lost race.
    void losersAreLetGo()
    {
        Completer<void> token;
        for (int i = 0; i < 20; ++i) {
            Completer<int> source;
            auto outcome = observe(raceWithInterrupt(source.awaitable(), token.awaitable()));
            source.complete(i);
            QTRY_VERIFY(outcome->finished);
            QCOMPARE(outcome->value->value(), i);
        }
        // A race that left its listener behind would add one per round, 20 in all.
        QCOMPARE(token.awaitable().listenerCount(), 0u);

        Completer<int> slow;
        auto timedOut = observe(raceWithTimeout(slow.awaitable(), 5ms));
        QTRY_VERIFY(timedOut->finished);
        QVERIFY(!timedOut->value->has_value());
        // The slow source has not completed, so its listener can be gone only because the race
        // removed it.
        QCOMPARE(slow.awaitable().listenerCount(), 0u);
    }

    void alreadyFiredInterruptWinsOverReadySource()
    {
        Completer<void> token;
        token.complete();
        Completer<int> source;
        source.complete(1);
        // Both sides are settled before the race begins. The interrupt takes precedence, so a wait
        // that is already cancelled does not deliver a value.
        auto outcome = observe(raceWithInterrupt(source.awaitable(), token.awaitable()));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->value->has_value());
    }

    void readySourceWinsAtOnce()
    {
        Completer<int> source;
        source.complete(8);
        // The value is there before the 1 ms timer can fire, so even so short a limit must not
        // win.
        auto outcome = observe(raceWithTimeout(source.awaitable(), 1ms));
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value->value(), 8);
    }

    void destroyedInterruptNeverFires()
    {
        Completer<int> source;
        auto token = std::make_unique<Completer<void>>();
        auto outcome = observe(raceWithInterrupt(source.awaitable(), token->awaitable()));
        // Destroying an open completer fails its awaiters with CompleterAbandonedError. The race
        // must take that neither as an interrupt nor as an error of its own, but go on with the
        // source alone.
        token.reset(); // the owner of the token went away without cancelling
        QCoreApplication::processEvents();
        QVERIFY(!outcome->finished);
        source.complete(6);
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(outcome->value->value(), 6);
    }

    void voidSource()
    {
        Completer<void> source;
        auto outcome = observe(raceWithTimeout(source.awaitable(), never));
        source.complete();
        QTRY_VERIFY(outcome->finished);
        // A void source has no value to compare, so has_value() alone tells completion from
        // timeout.
        QVERIFY(outcome->value->has_value());

        Completer<void> silent;
        auto timedOut = observe(raceWithTimeout(silent.awaitable(), 5ms));
        QTRY_VERIFY(timedOut->finished);
        QVERIFY(!timedOut->value->has_value());
    }
};

QTEST_GUILESS_MAIN(TestRace)
#include "tst_race.moc"
