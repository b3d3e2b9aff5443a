// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "widgets/column_grid/column_grid_rows.h"

#include <algorithm>

namespace kiosk {

namespace {

int atLeastOne(int columns)
{
    return std::max(columns, 1);
}

} // namespace

int ColumnGridRows::rows(int cellCount, int columns)
{
    if (cellCount <= 0)
        return 0;
    const int perRow = atLeastOne(columns);
    // Adding perRow - 1 rounds the division up: 7 cells at 3 to a row give (7 + 2) / 3 = 3 rows.
    return (cellCount + perRow - 1) / perRow;
}

QList<int> ColumnGridRows::cells(int row, int cellCount, int columns)
{
    QList<int> result;
    if (row < 0 || row >= rows(cellCount, columns))
        return result;
    const int perRow = atLeastOne(columns);
    const int first = row * perRow;
    // Cuts the last row short: with 7 cells and 3 columns, row 2 runs from 6 to 7, not to 9.
    const int end = std::min(cellCount, first + perRow);
    result.reserve(end - first);
    for (int i = first; i < end; ++i)
        result.append(i);
    return result;
}

int ColumnGridRows::emptyCells(int row, int cellCount, int columns)
{
    if (row < 0 || row >= rows(cellCount, columns))
        return 0;
    return atLeastOne(columns) - int(cells(row, cellCount, columns).size());
}

QVariantList ColumnGridRows::cellsOfRow(int row, int cellCount, int columns) const
{
    QVariantList result;
    for (const int cell : cells(row, cellCount, columns))
        result.append(cell);
    return result;
}

} // namespace kiosk
