// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The category tree: "All Categories", then the root categories sorted by name, each row
// with its open children below it; padded 22 above and below, scrolling both ways with the
// two custom scrollbars. Rows are as wide as the sidebar plus the horizontal scroll extent,
// so a highlight spans the whole scrollable width.
//
// Keyboard: one Tab stop; Up/Down move between the rows, Right opens a row (or goes to its
// first child), Left closes it (or goes to its parent), Enter/Space select.
FocusScope {
    id: list
    objectName: "desktopCategoriesList"

    property DesktopHomeScreenState homeState: null
    readonly property var categories: homeState ? homeState.categoriesModel : null
    // The row the keyboard is on.
    property int currentRow: 0
    // The widest row's own content.
    property real naturalWidth: 0
    readonly property real rowWidth: width + (homeState ? homeState.horizontalScrollExtent : 0)

    activeFocusOnTab: true
    Accessible.role: Accessible.Tree
    Accessible.name: Translate.categoriesLabel

    function measure() {
        let widest = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row)
                widest = Math.max(widest, row.naturalWidth)
        }
        naturalWidth = widest
    }

    function moveTo(row) {
        if (!categories || categories.count === 0)
            return
        currentRow = Math.max(0, Math.min(categories.count - 1, row))
        const item = rows.itemAt(currentRow)
        if (!item)
            return
        const view = scroller.flickable
        const top = column.y + item.y
        if (top < view.contentY)
            view.contentY = top
        else if (top + item.height > view.contentY + view.height)
            view.contentY = top + item.height - view.height
    }

    function rowData(row, role) {
        return categories ? categories.data(categories.index(row, 0), role) : undefined
    }

    Keys.onUpPressed: moveTo(currentRow - 1)
    Keys.onDownPressed: moveTo(currentRow + 1)
    Keys.onRightPressed: {
        if (!rowData(currentRow, CategoryTreeModel.HasChildrenRole))
            return
        if (rowData(currentRow, CategoryTreeModel.ExpandedRole))
            moveTo(currentRow + 1)
        else
            homeState.setCategoryExpanded(currentRow, true)
    }
    Keys.onLeftPressed: {
        if (rowData(currentRow, CategoryTreeModel.ExpandedRole))
            homeState.setCategoryExpanded(currentRow, false)
        else if (categories.parentRow(currentRow) >= 0)
            moveTo(categories.parentRow(currentRow))
    }
    Keys.onReturnPressed: homeState.selectCategory(currentRow)
    Keys.onEnterPressed: homeState.selectCategory(currentRow)
    Keys.onSpacePressed: homeState.selectCategory(currentRow)
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Home) {
            moveTo(0)
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            moveTo(categories ? categories.count - 1 : 0)
            event.accepted = true
        }
    }

    Connections {
        target: list.categories
        function onCountChanged() {
            if (list.categories && list.currentRow >= list.categories.count)
                list.currentRow = Math.max(0, list.categories.count - 1)
        }
    }

    MultiScrollbar {
        id: scroller
        anchors.fill: parent
        contentWidth: Math.max(list.width, list.naturalWidth)
        contentHeight: Math.max(list.height, column.height)

        Component.onCompleted: if (list.homeState) list.homeState.attachHorizontalScrollController(scroller.flickable)

        Column {
            id: column
            topPadding: 22
            bottomPadding: 22

            Repeater {
                id: rows
                model: list.categories
                onItemAdded: Qt.callLater(list.measure)
                onItemRemoved: Qt.callLater(list.measure)

                delegate: DesktopCategoryAccordion {
                    homeState: list.homeState
                    rowWidth: list.rowWidth
                    current: list.activeFocus && index === list.currentRow
                    onNaturalWidthChanged: Qt.callLater(list.measure)
                    onActivated: list.currentRow = index
                }
            }
        }
    }
}
