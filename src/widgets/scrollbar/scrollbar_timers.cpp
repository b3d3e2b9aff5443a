// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "widgets/scrollbar/scrollbar_timers.h"

namespace kiosk {

ScrollbarTimers::ScrollbarTimers(QObject *parent) : QObject(parent)
{
    for (QTimer *timer : {&m_scrollTimer, &m_dragTimer, &m_hoverTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(m_delay);
    }
    connect(&m_scrollTimer, &QTimer::timeout, this, [this] { Q_EMIT scrollReported(false); });
    connect(&m_dragTimer, &QTimer::timeout, this, [this] {
        // The property is cleared before the report, so a receiver already reads isDragging as
        // false.
        setDragging(false);
        Q_EMIT dragReported(false);
    });
    connect(&m_hoverTimer, &QTimer::timeout, this, [this] {
        setHovered(false);
        Q_EMIT hoverReported(false);
    });
}

void ScrollbarTimers::setDelay(int milliseconds)
{
    if (milliseconds == m_delay)
        return;
    m_delay = milliseconds;
    // A timer that is running begins again with the new interval.
    for (QTimer *timer : {&m_scrollTimer, &m_dragTimer, &m_hoverTimer})
        timer->setInterval(m_delay);
    Q_EMIT delayChanged();
}

void ScrollbarTimers::scrollStarted()
{
    m_scrollTimer.stop();
    Q_EMIT scrollReported(true);
}

void ScrollbarTimers::scrollEnded()
{
    // Restarts a pending countdown: ends at 0 and 400 ms with a 600 ms delay report false at 1000
    // ms.
    m_scrollTimer.start();
}

void ScrollbarTimers::thumbPressed()
{
    m_dragTimer.stop();
    setDragging(true);
    Q_EMIT dragReported(true);
}

void ScrollbarTimers::thumbReleased()
{
    m_dragTimer.start();
}

void ScrollbarTimers::pointerMoved(bool overScrollbar)
{
    if (overScrollbar) {
        m_hoverTimer.stop();
        setHovered(true);
        Q_EMIT hoverReported(true);
        return;
    }
    // A pending countdown is left alone; restarting it on each move would hold the hover for as
    // long as the pointer keeps moving.
    if (m_isHovered && !m_hoverTimer.isActive())
        m_hoverTimer.start();
}

void ScrollbarTimers::pointerLeft()
{
    m_hoverTimer.start();
}

void ScrollbarTimers::setDragging(bool value)
{
    if (m_isDragging == value)
        return;
    m_isDragging = value;
    Q_EMIT isDraggingChanged();
}

void ScrollbarTimers::setHovered(bool value)
{
    if (m_isHovered == value)
        return;
    m_isHovered = value;
    Q_EMIT isHoveredChanged();
}

} // namespace kiosk
