// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "support/task_observer.h"
#include "utils/async/completer.h"

#include <QPointer>

using kiosk::Awaitable;
using kiosk::Completer;
using kiosk::CompleterAbandonedError;
using kiosk::test::observe;

namespace {

QCoro::Task<int> awaitInt(Awaitable<int> awaitable)
{
    co_return co_await awaitable;
}

QCoro::Task<void> awaitVoid(Awaitable<void> awaitable)
{
    co_await awaitable;
}

struct TestError : std::runtime_error {
    TestError() : std::runtime_error("test error") {}
};

// An owner whose coroutine follows the program's rule: after the co_await it touches
// itself only when it still exists.
class Owner : public QObject {
public:
    int seen = 0;
    QCoro::Task<void> waitAndStore(Awaitable<int> awaitable, std::shared_ptr<bool> resumed)
    {
        QPointer<Owner> self(this);
        const int value = co_await awaitable;
        *resumed = true;
        if (!self)
            co_return;
        seen = value;
    }
};

} // namespace

class TestCompleter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completedBeforeAwaitDoesNotSuspend()
    {
        Completer<int> completer;
        QVERIFY(completer.complete(42));
        auto outcome = observe(awaitInt(completer.awaitable()));
        // No turn of the event loop needed: the value is there.
        QVERIFY(outcome->finished);
        QCOMPARE(*outcome->value, 42);
    }

    void manyAwaitersResumeFromTheEventLoop()
    {
        Completer<int> completer;
        std::vector<std::shared_ptr<kiosk::test::TaskOutcome<int>>> outcomes;
        for (int i = 0; i < 5; ++i)
            outcomes.push_back(observe(awaitInt(completer.awaitable())));
        QCoreApplication::processEvents();
        for (const auto &o : outcomes)
            QVERIFY(!o->finished);

        QVERIFY(completer.complete(7));
        // Waiters never run inside complete(): its caller keeps control of its own data.
        for (const auto &o : outcomes)
            QVERIFY(!o->finished);
        QTRY_VERIFY(std::all_of(outcomes.begin(), outcomes.end(), [](const auto &o) { return o->finished; }));
        for (const auto &o : outcomes)
            QCOMPARE(*o->value, 7);
    }

    void secondCompletionIsHarmless()
    {
        Completer<int> completer;
        auto early = observe(awaitInt(completer.awaitable()));
        QVERIFY(completer.complete(1));
        QVERIFY(!completer.complete(2));
        QVERIFY(!completer.completeWithError(TestError{}));
        QTRY_VERIFY(early->finished);
        QCOMPARE(*early->value, 1);
        auto late = observe(awaitInt(completer.awaitable()));
        QCOMPARE(*late->value, 1);

        Completer<void> signal;
        auto waiter = observe(awaitVoid(signal.awaitable()));
        QVERIFY(signal.complete());
        QVERIFY(!signal.complete());
        QTRY_VERIFY(waiter->finished);
        QVERIFY(!waiter->error);
    }

    void failureReachesEveryAwaiter()
    {
        Completer<int> completer;
        auto first = observe(awaitInt(completer.awaitable()));
        auto second = observe(awaitInt(completer.awaitable()));
        QVERIFY(completer.completeWithError(TestError{}));
        QVERIFY(!completer.complete(3));
        QTRY_VERIFY(first->finished && second->finished);
        QVERIFY(first->failedWith<TestError>());
        QVERIFY(second->failedWith<TestError>());
        QVERIFY(!first->value);
    }

    void destroyedCompleterReleasesItsWaiters()
    {
        std::shared_ptr<kiosk::test::TaskOutcome<int>> pending;
        Awaitable<int> kept = [&] {
            Completer<int> completer;
            pending = observe(awaitInt(completer.awaitable()));
            return completer.awaitable();
        }();
        QTRY_VERIFY(pending->finished);
        QVERIFY(pending->failedWith<CompleterAbandonedError>());
        // Later awaiters of the kept awaitable fail the same way instead of hanging.
        auto late = observe(awaitInt(kept));
        QVERIFY(late->failedWith<CompleterAbandonedError>());

        // A completed completer going away leaves its value in place.
        Awaitable<int> done = [] {
            Completer<int> completer;
            completer.complete(5);
            return completer.awaitable();
        }();
        QCOMPARE(*observe(awaitInt(done))->value, 5);
    }

    void movedCompleterKeepsItsAwaiters()
    {
        std::vector<Completer<int>> completers(1);
        auto outcome = observe(awaitInt(completers[0].awaitable()));
        completers.resize(64); // reallocates: the first completer is moved, not abandoned
        QCoreApplication::processEvents();
        QVERIFY(!outcome->finished);
        completers[0].complete(9);
        QTRY_VERIFY(outcome->finished);
        QCOMPARE(*outcome->value, 9);
    }

    void ownerDestroyedWhileWaiting()
    {
        Completer<int> completer;
        auto *owner = new Owner;
        auto resumed = std::make_shared<bool>(false);
        owner->waitAndStore(completer.awaitable(), resumed);
        delete owner;
        completer.complete(11);
        // The coroutine still resumes (its frame is released) but leaves the dead owner alone.
        QTRY_VERIFY(*resumed);

        Owner alive;
        auto resumedToo = std::make_shared<bool>(false);
        Completer<int> other;
        alive.waitAndStore(other.awaitable(), resumedToo);
        other.complete(12);
        QTRY_VERIFY(*resumedToo);
        QCOMPARE(alive.seen, 12);
    }

    // The end of a program: the owner of a completion goes while a coroutine waits on it, and
    // the event loop does not turn again. Running the queued completions ends the waiter,
    // also when what it does next waits (and is queued) in turn.
    void queuedCompletionsRunWithoutTheEventLoop()
    {
        auto owner = std::make_unique<Completer<int>>();
        Completer<void> later;
        later.complete();
        auto stages = std::make_shared<int>(0);
        auto waiter = [](Awaitable<int> first, Awaitable<void> second, std::shared_ptr<int> stages) -> QCoro::Task<void> {
            try {
                co_await first;
            } catch (const CompleterAbandonedError &) {
                *stages = 1;
            }
            co_await second; // completed already: delivered on the next round
            *stages = 2;
        };
        const auto outcome = observe(waiter(owner->awaitable(), later.awaitable(), stages));
        owner.reset();
        QCOMPARE(*stages, 0); // nothing runs inside the destruction
        kiosk::runQueuedCompletions();
        QCOMPARE(*stages, 2);
        QVERIFY(outcome->finished);
    }

    void listenerRemovedBeforeDeliveryNeverRuns()
    {
        Completer<void> completer;
        const Awaitable<void> awaitable = completer.awaitable();
        int runs = 0;
        const auto dropped = awaitable.addListener([&] { ++runs; });
        awaitable.addListener([&] { runs += 10; });
        completer.complete();
        awaitable.removeListener(dropped); // after completion but before the loop delivered
        QTRY_COMPARE(runs, 10);
        QCOMPARE(awaitable.listenerCount(), 0u);
    }
};

QTEST_GUILESS_MAIN(TestCompleter)
#include "tst_completer.moc"
