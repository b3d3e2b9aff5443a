// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// One row of a ColumnGrid: the cells `row * columns` up to the end of the row (or of the
// grid), then empty cells up to `columns`. Used by ColumnGrid, and on its own as the
// delegate of a virtualized list of rows (ListView { model: ColumnGridRows.rowCount(n, c) }).
//
//   ColumnGridRow {
//       row: index; count: filesets.count; columns: 3
//       expandCells: true; equalHeightRows: true; columnSpacing: 16
//       cell: Component { FilesetCard { required property int modelData } }  // modelData: the
//   }                                                                        // cell's index in the grid
//
// With `expandCells` every cell (empty ones too) is (width - gaps) / columns wide; otherwise
// cells keep their implicit width. With `equalHeightRows` every cell is as high as the
// row's tallest cell; otherwise each keeps its implicit height. The row is as high as its
// tallest cell.
Item {
    id: gridRow

    property int row: 0
    property int count: 0
    property int columns: 1
    property Component cell: null
    property bool expandCells: false
    property bool equalHeightRows: false
    property real columnSpacing: 0

    readonly property var cellIndices: ColumnGridRows.cellsOfRow(row, count, columns)
    readonly property int emptyCellCount: ColumnGridRows.emptyCellsOfRow(row, count, columns)
    readonly property real cellWidth: (width - columnSpacing * (Math.max(columns, 1) - 1)) / Math.max(columns, 1)
    property real tallestCell: 0

    implicitHeight: tallestCell
    implicitWidth: cells.implicitWidth

    function measure() {
        let tallest = 0
        for (let i = 0; i < cellRepeater.count; ++i) {
            const item = cellRepeater.itemAt(i)
            if (item)
                tallest = Math.max(tallest, item.implicitHeight)
        }
        tallestCell = tallest
    }

    Row {
        id: cells
        spacing: gridRow.columnSpacing

        Repeater {
            id: cellRepeater
            model: gridRow.cellIndices
            delegate: gridRow.cell
            onItemAdded: (index, item) => {
                if (gridRow.expandCells)
                    item.width = Qt.binding(() => gridRow.cellWidth)
                item.height = Qt.binding(() => gridRow.equalHeightRows ? gridRow.tallestCell : item.implicitHeight)
                item.implicitHeightChanged.connect(gridRow.measure)
                gridRow.measure()
            }
            onItemRemoved: (index, item) => {
                item.implicitHeightChanged.disconnect(gridRow.measure)
                Qt.callLater(gridRow.measure)
            }
        }

        // Empty cells that fill up a short last row.
        Repeater {
            model: gridRow.emptyCellCount
            delegate: Item {
                width: gridRow.expandCells ? gridRow.cellWidth : 0
                height: 1
            }
        }
    }
}
