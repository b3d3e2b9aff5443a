// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/snack_bar/snack_bar_queue.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;
using namespace std::chrono_literals;

class TestSnackBarQueue : public QObject {
    Q_OBJECT

    // The same queue with durations short enough to wait for.
    static std::chrono::milliseconds shortDuration(SnackBarType type)
    {
        // The error's 60 s lies far beyond the 5 s that QTRY_VERIFY waits by default, so an error
        // leaves through closeCurrent() and not by expiry.
        return type == SnackBarType::error ? 60000ms : 30ms;
    }

private Q_SLOTS:
    void durationsByType()
    {
        QCOMPARE(SnackBarQueue::defaultDuration(SnackBarType::success), 3000ms);
        QCOMPARE(SnackBarQueue::defaultDuration(SnackBarType::error), 86400000ms);
        // The real queue's timer holds the full 24 hours.
        SnackBarQueue queue(nullptr);
        queue.show(QStringLiteral("Broken"), SnackBarType::error);
        QVERIFY(queue.remainingMs() > 86390000);
        queue.closeCurrent();
        queue.show(QStringLiteral("Done"), SnackBarType::success);
        // The upper bound proves that the timer was started anew: with the closed error's 24 hours
        // still running it would read over 86 million.
        QVERIFY2(queue.remainingMs() > 2000 && queue.remainingMs() <= 3000, QByteArray::number(queue.remainingMs()));
    }

    void errorStaysUntilClosedAndSuccessWaits()
    {
        SnackBarQueue queue(nullptr, &shortDuration);
        queue.show(QStringLiteral("Installation of Zoom failed"), SnackBarType::error);
        queue.show(QStringLiteral("Zoom successfully installed"), SnackBarType::success);
        QVERIFY(queue.isShowing());
        QVERIFY(queue.isError());
        QCOMPARE(queue.text(), QStringLiteral("Installation of Zoom failed"));
        // The message on show is not counted: two were queued, one is pending.
        QCOMPARE(queue.pendingCount(), 1);

        // The error has its own (long) time; the success message has not started its own.
        QVERIFY(queue.remainingMs() > 50000);

        queue.closeCurrent();
        QCOMPARE(queue.text(), QStringLiteral("Zoom successfully installed"));
        QVERIFY(!queue.isError());
        QCOMPARE(queue.pendingCount(), 0);
        QTRY_VERIFY(!queue.isShowing());
        QCOMPARE(queue.text(), QString());
    }

    void messagesKeepTheirOrder()
    {
        SnackBarQueue queue(nullptr, &shortDuration);
        QStringList shown;
        connect(&queue, &SnackBarQueue::currentChanged, this, [&] {
            // An emptied queue has an empty text, so a change signal that comes with nothing on
            // show must not add to the list.
            if (queue.isShowing())
                shown.append(queue.text());
        });
        queue.show(QStringLiteral("one"), SnackBarType::success);
        queue.show(QStringLiteral("two"), SnackBarType::success);
        queue.show(QStringLiteral("three"), SnackBarType::success);
        QTRY_VERIFY(!queue.isShowing());
        QCOMPARE(shown, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    }

    void closingWithNothingShownDoesNothing()
    {
        SnackBarQueue queue(nullptr);
        QSignalSpy changed(&queue, &SnackBarQueue::currentChanged);
        queue.closeCurrent();
        QCOMPARE(changed.count(), 0);
        // -1 means that no time is running.
        QCOMPARE(queue.remainingMs(), -1);
    }
};

QTEST_MAIN(TestSnackBarQueue)
#include "tst_snack_bar_queue.moc"
