// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/subscribers_utils.h"
#include "widgets/scrollbar/scrollbar_state.h"
#include "widgets/scrollbar/scrollbar_timers.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;

namespace {

// The reports of one signal as a list of flags.
QList<bool> flags(const QSignalSpy &spy)
{
    QList<bool> values;
    for (const QList<QVariant> &call : spy)
        values.append(call.first().toBool());
    return values;
}

constexpr int shortDelay = 30;

} // namespace

// The flags of the custom scrollbar and the timers that let them linger, with a short delay
// in place of the 600 ms.
class TestScrollbarTimers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultDelay()
    {
        ScrollbarTimers timers;
        QCOMPARE(timers.delay(), 600);
    }

    void scrollReportsTrueAtOnceAndFalseAfterTheDelay()
    {
        ScrollbarTimers timers;
        timers.setDelay(shortDelay);
        QSignalSpy reports(&timers, &ScrollbarTimers::scrollReported);
        timers.scrollStarted();
        QCOMPARE(flags(reports), QList<bool>{true});
        timers.scrollEnded();
        QVERIFY(timers.scrollTimerPending());
        QCOMPARE(reports.size(), 1);
        QTRY_COMPARE(flags(reports), (QList<bool>{true, false}));

        // Scrolling again before the delay is over cancels the timer: no false in between.
        reports.clear();
        timers.scrollStarted();
        timers.scrollEnded();
        timers.scrollStarted();
        QVERIFY(!timers.scrollTimerPending());
        QCOMPARE(flags(reports), (QList<bool>{true, true}));
    }

    void dragFlagIsClearedAfterRelease()
    {
        ScrollbarTimers timers;
        timers.setDelay(shortDelay);
        QSignalSpy reports(&timers, &ScrollbarTimers::dragReported);
        timers.thumbPressed();
        QVERIFY(timers.isDragging());
        QCOMPARE(flags(reports), QList<bool>{true});
        timers.thumbReleased();
        QVERIFY(timers.isDragging());
        QTRY_VERIFY(!timers.isDragging());
        QCOMPARE(flags(reports), (QList<bool>{true, false}));

        // Pressed again while the release timer runs: the flag stays.
        reports.clear();
        timers.thumbPressed();
        timers.thumbReleased();
        timers.thumbPressed();
        QVERIFY(!timers.dragTimerPending());
        QVERIFY(timers.isDragging());
    }

    void hoverLingersAfterThePointerLeavesTheScrollbar()
    {
        ScrollbarTimers timers;
        timers.setDelay(shortDelay);
        QSignalSpy reports(&timers, &ScrollbarTimers::hoverReported);
        // Elsewhere while not hovered: nothing.
        timers.pointerMoved(false);
        QVERIFY(!timers.hoverTimerPending());
        timers.pointerMoved(true);
        QVERIFY(timers.isHovered());
        QCOMPARE(flags(reports), QList<bool>{true});
        // Moving elsewhere starts the timer once; further moves do not restart it.
        timers.pointerMoved(false);
        QVERIFY(timers.hoverTimerPending());
        timers.pointerMoved(false);
        QTRY_VERIFY(!timers.isHovered());
        QCOMPARE(flags(reports), (QList<bool>{true, false}));

        // Back over the scrollbar before the delay: the timer is cancelled.
        reports.clear();
        timers.pointerMoved(true);
        timers.pointerMoved(false);
        timers.pointerMoved(true);
        QVERIFY(!timers.hoverTimerPending());
        QVERIFY(timers.isHovered());

        // Leaving the scroll area restarts it.
        timers.pointerLeft();
        QTRY_VERIFY(!timers.isHovered());
        QCOMPARE(flags(reports).last(), false);
    }

    void stateCallsEverySubscriberOnEverySet()
    {
        ScrollbarState state;
        int calls = 0;
        const Subscriber subscriber = makeSubscriber([&] { ++calls; });
        state.addSubscriber(subscriber);
        QSignalSpy changed(&state, &ScrollbarState::changed);
        QVERIFY(!state.isActive());
        state.setIsScrolling(true);
        state.setIsScrolling(true); // the same value again still tells
        QCOMPARE(calls, 2);
        QVERIFY(state.isActive());
        state.setIsScrolling(false);
        state.setIsHovering(true);
        QVERIFY(state.isActive() && !state.isScrolling());
        state.setIsHovering(false);
        state.setIsDragging(true);
        QVERIFY(state.isDragging());
        QCOMPARE(calls, 6);
        QCOMPARE(changed.size(), 6);
        state.removeSubscriber(subscriber);
        state.setIsDragging(false);
        QCOMPARE(calls, 6);
        QVERIFY(!state.isActive());
    }
};

QTEST_GUILESS_MAIN(TestScrollbarTimers)
#include "tst_scrollbar_timers.moc"
