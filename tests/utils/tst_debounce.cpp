// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "utils/debounce.h"

using namespace kiosk;
using namespace std::chrono_literals;

class TestDebounce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsOnlyTheLastActionAfterThePause()
    {
        Debounce debounce;
        QCOMPARE(debounce.delay(), 300ms);
        QStringList runs;
        QElapsedTimer sinceLastCall;
        debounce.call([&] { runs << "a"; });
        debounce.call([&] { runs << "b"; });
        QCoreApplication::processEvents();
        debounce.call([&] { runs << "c"; });
        // Started after the last call, so the measured time cannot include any of the earlier
        // waits.
        sinceLastCall.start();
        QVERIFY(runs.isEmpty());
        QVERIFY(debounce.isPending());

        QTRY_COMPARE(runs, QStringList{"c"});
        // The wait restarts with every call (coarse timers may fire a little early).
        QVERIFY2(sinceLastCall.elapsed() >= 250, qPrintable(QString::number(sinceLastCall.elapsed())));
        QVERIFY(!debounce.isPending());

        // A later event-loop round does not run it again: a second debounce started now
        // fires only after the first would have.
        Debounce sentinel;
        bool sentinelRan = false;
        sentinel.call([&] { sentinelRan = true; });
        QTRY_VERIFY(sentinelRan);
        QCOMPARE(runs, QStringList{"c"});
    }

    void disposeCancels()
    {
        Debounce debounce;
        bool ran = false;
        debounce.call([&] { ran = true; });
        debounce.dispose();
        QVERIFY(!debounce.isPending());

        Debounce sentinel;
        bool sentinelRan = false;
        sentinel.call([&] { sentinelRan = true; });
        QTRY_VERIFY(sentinelRan);
        QVERIFY(!ran);
    }

    void actionMayCallAgain()
    {
        Debounce debounce(10ms);
        int runs = 0;
        std::function<void()> action = [&] {
            // The first run makes runs 1 and calls again, the second makes it 2 and stops. A
            // debounce that cleared its pending action after running it would lose the inner call,
            // and runs would stay at 1.
            if (++runs < 2)
                debounce.call(action);
        };
        debounce.call(action);
        QTRY_COMPARE(runs, 2);
    }
};

QTEST_GUILESS_MAIN(TestDebounce)
#include "tst_debounce.moc"
