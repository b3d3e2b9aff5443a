// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QVariantList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The row arithmetic of ColumnGrid: `cells` cells placed `columns` to a row, the last row
// filled up with empty cells. A column count below 1 counts as 1; a negative cell count as 0.
//
// QML: `ColumnGridRows.rowCount(count, columns)`, `ColumnGridRows.cellsOfRow(row, count,
// columns)` (the indices of the row's cells in the whole grid) and
// `ColumnGridRows.emptyCellsOfRow(row, count, columns)`.
class ColumnGridRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // ceiling(cells / columns).
    static int rows(int cells, int columns);
    // Cells row * columns up to but excluding min(cells, (row + 1) * columns); none for a
    // row outside the grid.
    static QList<int> cells(int row, int cellCount, int columns);
    // The empty cells that fill the row up to `columns` cells (only the last row has any).
    static int emptyCells(int row, int cellCount, int columns);

    Q_INVOKABLE int rowCount(int cellCount, int columns) const { return rows(cellCount, columns); }
    // A list of numbers (a QList<int> would reach a Repeater as a sequence it misreads).
    Q_INVOKABLE QVariantList cellsOfRow(int row, int cellCount, int columns) const;
    Q_INVOKABLE int emptyCellsOfRow(int row, int cellCount, int columns) const
    {
        return emptyCells(row, cellCount, columns);
    }
};

} // namespace kiosk
