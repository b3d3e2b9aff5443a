// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// Cells in rows of `columns`: a short last row is filled up with empty cells; rows stand
// one under another `rowSpacing` apart; the grid is only as high as its rows.
//
//   ColumnGrid {
//       width: parent.width
//       count: 5; columns: 2                   // 3 rows, the last with one empty cell
//       expandCells: true                      // equal share of the width per cell
//       equalHeightRows: true                  // cells as high as their row's tallest
//       rowSpacing: 16; columnSpacing: 16
//       cell: Component { Text { required property int modelData; text: "cell " + modelData } }
//   }
//
// The cell component is made once per cell; `modelData` is the cell's index in the grid.
// For many cells use ColumnGridRow as the delegate of a ListView instead (only visible
// rows exist).
Column {
    id: grid

    property int count: 0
    property int columns: 1
    property Component cell: null
    property bool expandCells: false
    property bool equalHeightRows: false
    property real rowSpacing: 0
    property real columnSpacing: 0

    readonly property int rowCount: ColumnGridRows.rowCount(count, columns)

    spacing: rowSpacing

    Repeater {
        model: grid.rowCount
        delegate: ColumnGridRow {
            required property int index
            width: grid.width
            row: index
            count: grid.count
            columns: grid.columns
            cell: grid.cell
            expandCells: grid.expandCells
            equalHeightRows: grid.equalHeightRows
            columnSpacing: grid.columnSpacing
        }
    }
}
