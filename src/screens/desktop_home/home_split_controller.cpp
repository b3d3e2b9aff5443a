// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_split_controller.h"

#include <algorithm>

namespace kiosk {

void HomeSplitController::layout(double windowWidth)
{
    // The areas' present sizes, as shown.
    double sidebar = m_created ? sidebarWidth() : sidebarMinimum;
    double list = m_created ? listWidth() : windowWidth / 2;
    if (m_lastWindowWidth && *m_lastWindowWidth == windowWidth)
        return;
    if (m_lastWindowWidth && *m_lastWindowWidth > 0) {
        const double factor = windowWidth / *m_lastWindowWidth;
        sidebar *= factor;
        list *= factor;
    }
    m_sidebarSize = sidebar;
    m_listSize = list;
    m_listMinimum = windowWidth / 2;
    m_created = true;
    m_lastWindowWidth = windowWidth;
}

double HomeSplitController::sidebarMaximum() const
{
    // The list keeps its minimum; in a window too narrow for both, the sidebar's own
    // minimum comes first (minimums are restored from the first area to the last).
    return std::max(sidebarMinimum, windowWidth() - dividerThickness - m_listMinimum);
}

void HomeSplitController::dragSidebarTo(double width)
{
    if (!m_created)
        return;
    m_sidebarSize = std::clamp(width, sidebarMinimum, sidebarMaximum());
    m_listSize = std::max(0.0, windowWidth() - dividerThickness - m_sidebarSize);
}

double HomeSplitController::sidebarWidth() const
{
    return std::clamp(m_sidebarSize, sidebarMinimum, sidebarMaximum());
}

double HomeSplitController::listWidth() const
{
    return std::max(0.0, windowWidth() - dividerThickness - sidebarWidth());
}

} // namespace kiosk
