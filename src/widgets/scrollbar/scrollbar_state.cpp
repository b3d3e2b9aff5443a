// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "widgets/scrollbar/scrollbar_state.h"

namespace kiosk {

void ScrollbarState::setIsScrolling(bool value)
{
    m_isScrolling = value;
    notify();
}

void ScrollbarState::setIsHovering(bool value)
{
    m_isHovering = value;
    notify();
}

void ScrollbarState::setIsDragging(bool value)
{
    m_isDragging = value;
    notify();
}

void ScrollbarState::notify()
{
    m_subscribers.callAllSubscribers();
    Q_EMIT changed();
}

} // namespace kiosk
