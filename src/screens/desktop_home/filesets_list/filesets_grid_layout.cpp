// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/filesets_list/filesets_grid_layout.h"

#include <algorithm>

namespace kiosk {

int FilesetsGridGeometry::columnsFor(double width)
{
    if (width < 768)
        return 1;
    if (width < 1024)
        return 2;
    if (width < 1664)
        return 3;
    return 4;
}

FilesetsGridGeometry FilesetsGridGeometry::forWidth(double width)
{
    width = std::max(0.0, width);
    FilesetsGridGeometry g;
    g.columns = columnsFor(width);
    g.boxWidth = std::min(width, maxBoxWidth);
    g.boxX = (width - g.boxWidth) / 2;
    g.cardsWidth = std::max(0.0, g.boxWidth - rightMargin);
    // For a width of 2000: 4 columns, a box of 1668 at x 166, cards 1644, cells (1644 - 48) / 4 =
    // 399.
    g.cellWidth = std::max(0.0, (g.cardsWidth - spacing * (g.columns - 1)) / g.columns);
    return g;
}

void FilesetsGridLayout::setAvailableWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_geometry = FilesetsGridGeometry::forWidth(width);
    Q_EMIT changed();
}

} // namespace kiosk
