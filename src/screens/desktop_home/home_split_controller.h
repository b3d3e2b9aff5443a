// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>

namespace kiosk {

// The sizes of the home screen's two areas, the category sidebar (left) and the catalog
// list (right), as the window width changes and the user drags the divider between them.
//
// The sidebar never gets narrower than 256, the list never narrower than half the window.
// When the window is resized the two sizes keep their proportion. The list is the last
// area: it takes whatever width the sidebar leaves, so the areas always fill the window.
class HomeSplitController {
public:
    static constexpr double sidebarMinimum = 256;
    static constexpr double dividerThickness = 2;

    // The sizes for a window `windowWidth` wide: the first call makes them (sidebar 256,
    // list half the window); later calls scale both areas' present sizes by the change of
    // the window width and renew the list's minimum. A call with the width of the previous one changes nothing.
    void layout(double windowWidth);

    // The divider was dragged so that the sidebar would be `width` wide; the minimums hold.
    void dragSidebarTo(double width);

    bool exists() const { return m_created; }
    const std::optional<double> &lastWindowWidth() const { return m_lastWindowWidth; }
    // The areas' stored sizes (before the minimums and the filling rule are applied).
    double sidebarSize() const { return m_sidebarSize; }
    double listSize() const { return m_listSize; }
    double listMinimum() const { return m_listMinimum; }

    // What is shown: the sidebar at its size within its bounds, the list taking the rest.
    double sidebarWidth() const;
    double listWidth() const;

private:
    double windowWidth() const { return m_lastWindowWidth.value_or(0); }
    double sidebarMaximum() const;

    bool m_created = false;
    double m_sidebarSize = sidebarMinimum;
    double m_listSize = 0;
    double m_listMinimum = 0;
    std::optional<double> m_lastWindowWidth;
};

} // namespace kiosk
