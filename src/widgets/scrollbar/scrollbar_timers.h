// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The three timers of a CustomScrollbar, which let its flags linger `delay` (600 ms) after
// the user stops scrolling, releases the thumb or moves the pointer off the scrollbar.
//
// - Scrolling: scrollStarted() cancels the scroll timer and reports true at once;
//   scrollEnded() (the scroll went idle) restarts it, and when it fires false is reported.
// - Thumb: thumbPressed() cancels the drag timer, sets isDragging and reports true;
//   thumbReleased() restarts it; when it fires isDragging is cleared and false reported.
// - Pointer: pointerMoved(true) (over the scrollbar) cancels the hover timer, sets
//   isHovered and reports true; pointerMoved(false) while hovered and no hover timer is
//   pending starts it; pointerLeft() (out of the scroll area) restarts it. When it fires
//   isHovered is cleared and false reported.
//
// Reports go out through the signals, which the view passes to its callbacks. The timers
// stop when the object goes.
class ScrollbarTimers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)
    Q_PROPERTY(bool isHovered READ isHovered NOTIFY isHoveredChanged)

public:
    static constexpr int defaultDelayMs = 600;

    explicit ScrollbarTimers(QObject *parent = nullptr);

    int delay() const { return m_delay; }
    void setDelay(int milliseconds);
    bool isDragging() const { return m_isDragging; }
    bool isHovered() const { return m_isHovered; }
    bool scrollTimerPending() const { return m_scrollTimer.isActive(); }
    bool dragTimerPending() const { return m_dragTimer.isActive(); }
    bool hoverTimerPending() const { return m_hoverTimer.isActive(); }

    Q_INVOKABLE void scrollStarted();
    Q_INVOKABLE void scrollEnded();
    Q_INVOKABLE void thumbPressed();
    Q_INVOKABLE void thumbReleased();
    Q_INVOKABLE void pointerMoved(bool overScrollbar);
    Q_INVOKABLE void pointerLeft();

Q_SIGNALS:
    void delayChanged();
    void isDraggingChanged();
    void isHoveredChanged();
    // The callbacks of the scrollbar.
    void scrollReported(bool scrolling);
    void dragReported(bool dragging);
    void hoverReported(bool hovered);

private:
    void setDragging(bool value);
    void setHovered(bool value);

    int m_delay = defaultDelayMs;
    bool m_isDragging = false;
    bool m_isHovered = false;
    QTimer m_scrollTimer;
    QTimer m_dragTimer;
    QTimer m_hoverTimer;
};

} // namespace kiosk
