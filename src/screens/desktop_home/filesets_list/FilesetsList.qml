// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The catalog list of the home screen: a centred progress indicator while loading; else the
// filesets as cards in rows of 1 to 4 columns by the width (a box at most 1668 wide,
// centred, 24 left free at its right), or the "No search results found" message.
//
// Only the rows in view (and the view's cache) exist: the list is a ListView of rows, each
// a ColumnGridRow of `columns` equally wide cells, the last one filled up with empty
// cells. An action group's local status lives in its fileset's request object, so a card
// made anew (scrolling, a re-sorted list) shows its fileset as before.
//
//   FilesetsList {
//       filesets: homeState.filesetsModel   // rows with a "fileset" role
//       isLoading: homeState.isLoading
//       onFilesetTapped: (index) => homeState.pushDetailPageForRow(index)
//       onDeviceLocked: homeState.showLockedModal()
//   }
//
// With `featured` (a list model of the branding's featured filesets) not empty, the list
// starts with the heading "Featured" and their cards, then the heading "All Items". From
// `sectionStart` (a row of `filesets`, -1 for none) on, the cards stand in a second section
// under "Also found in publisher or description".
//
// Keyboard: the list is one Tab stop, the card the keyboard is on (`currentIndex`); Tab goes
// on from it to its action buttons and then out of the list. The arrow keys move between
// cards (Up and Down by row, Left and Right by column), Page Up and Page Down by a screenful,
// Home and End to the first and last card; the list scrolls to keep that card in view.
// Enter opens a card's details.
FocusScope {
    id: list
    objectName: "filesetsList"

    property var filesets: null
    property bool isLoading: false
    property var featured: null
    property int sectionStart: -1
    // The text button the no-results view offers while a category narrows the search
    // ("Search all categories"); empty for none.
    property string widenSearchText: ""
    readonly property alias columns: layout.columns
    readonly property alias view: view
    readonly property int cardCount: rows.cellCount

    // A card was tapped (or Enter pressed on it): `index` is its row in `filesets`.
    signal filesetTapped(int index)
    // A featured card was tapped: `index` is its row in `featured`.
    signal featuredTapped(int index)
    signal widenSearch()
    signal deviceLocked()

    Accessible.role: Accessible.List

    // The cards that exist now, by their index (kept by the cards themselves).
    property var cards: ({})
    // The card the keyboard is on (or comes back to).
    property int currentIndex: 0
    // Whether that card exists now: when it does not (scrolled far away), the list itself
    // takes Tab and hands the focus to it.
    property bool currentCardAlive: false

    function updateCurrentCardAlive() {
        currentCardAlive = cardAt(currentIndex) !== null
    }
    onCurrentIndexChanged: updateCurrentCardAlive()
    activeFocusOnTab: !currentCardAlive && rows.cellCount > 0
    // Tab gave the focus to the list itself (not to a card, which makes the list active
    // too, and before the card learns it): on to the card the keyboard was on.
    onActiveFocusChanged: {
        if (activeFocus)
            Qt.callLater(function() {
                const focused = list.Window.activeFocusItem
                if (list.pendingFocus < 0 && (focused === list || focused === view))
                    list.focusCard(list.currentIndex)
            })
    }
    // A card to be given the focus as soon as it is made (its row was not there yet).
    property int pendingFocus: -1

    function cardAt(index) {
        return cards[index] || null
    }

    // Moves the keyboard focus to the card at `index`, bringing its row into view first.
    function focusCard(index) {
        if (index < 0 || index >= rows.cellCount)
            return false
        // `currentIndex` follows once the card has the focus (a card that has it cannot stop
        // being a Tab stop).
        view.positionViewAtIndex(rows.rowOfCell(index), ListView.Contain)
        const card = cardAt(index)
        if (!card) {
            // A far row may be made only on the view's next layout.
            pendingFocus = index
            return false
        }
        pendingFocus = -1
        card.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // How many rows a screenful holds, by the height of the card the keyboard is on.
    function rowsPerPage(fromIndex) {
        const card = cardAt(fromIndex)
        const rowHeight = (card ? card.height : 200) + view.spacing
        return Math.max(1, Math.floor(view.height / rowHeight))
    }

    function navigate(fromIndex, key) {
        const columns = layout.columns
        const last = rows.cellCount - 1
        let target = fromIndex
        if (key === Qt.Key_Left && fromIndex % columns > 0)
            target = fromIndex - 1
        else if (key === Qt.Key_Right && fromIndex % columns < columns - 1 && fromIndex < last)
            target = fromIndex + 1
        else if (key === Qt.Key_Up && fromIndex >= columns)
            target = fromIndex - columns
        else if (key === Qt.Key_Down && Math.floor(fromIndex / columns) < Math.floor(last / columns))
            target = Math.min(fromIndex + columns, last)
        else if (key === Qt.Key_PageDown)
            target = Math.min(fromIndex + rowsPerPage(fromIndex) * columns, last)
        else if (key === Qt.Key_PageUp)
            target = Math.max(fromIndex - rowsPerPage(fromIndex) * columns, fromIndex % columns)
        else if (key === Qt.Key_Home)
            target = 0
        else if (key === Qt.Key_End)
            target = last
        if (target !== fromIndex)
            focusCard(target)
    }

    // Rows are made in the order they come into view; the focus chain follows the order of
    // the items, so each new row is put before the rows below it.
    function placeRow(rowItem) {
        const siblings = view.contentItem.children
        let next = null
        for (let i = 0; i < siblings.length; ++i) {
            const other = siblings[i]
            if (other !== rowItem && other.isFilesetRow === true && other.listRow > rowItem.listRow
                    && (next === null || other.listRow < next.listRow))
                next = other
        }
        if (next)
            FocusOrder.placeBefore(rowItem, next)
    }

    FilesetsGridLayout {
        id: layout
        availableWidth: list.width
    }

    FilesetGridRows {
        id: rows
        sourceModel: list.filesets
        columns: layout.columns
        sectionStart: list.sectionStart
        onCellCountChanged: {
            if (cellCount === 0)
                view.warmedUp = false
            if (list.currentIndex >= cellCount)
                list.currentIndex = Math.max(0, cellCount - 1)
        }
    }

    Connections {
        target: list.Window.window
        enabled: !view.warmedUp && rows.cellCount > 0 && view.visible
        function onFrameSwapped() { view.warmedUp = true }
    }

    BusyIndicator {
        // Progress is drawn in the brand colour (the style would draw it grey).
        palette.dark: Theme.progressIndicator
        objectName: "filesetsListLoading"
        anchors.centerIn: parent
        running: list.isLoading
        visible: running
    }

    ListView {
        id: view
        objectName: "filesetsListView"
        anchors.fill: parent
        visible: !list.isLoading && rows.cellCount > 0
        model: rows
        spacing: 16
        boundsBehavior: Flickable.StopAtBounds
        boundsMovement: Flickable.StopAtBounds
        reuseItems: false
        // No rows beyond the view while the first screenful is made; once it is drawn, a row
        // or two more on either side, so scrolling and Tab find the next row ready.
        property bool warmedUp: false
        property bool headerPinned: false
        onMovementStarted: headerPinned = false
        cacheBuffer: warmedUp ? 400 : 0
        // No current row: a ListView never lets its current item go, which would keep the
        // first row alive however far the list is scrolled. The cards handle the keys.
        currentIndex: -1
        keyNavigationEnabled: false
        clip: true
        focus: true
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            // Not a Tab stop: the keys move the focus through the cards.
            Accessible.focusable: false
        }

        // The featured cards (few: the branding names them) before the whole list.
        header: Column {
            objectName: "featuredSection"
            readonly property bool shown: list.featured !== null && list.featured.count > 0
            x: layout.boxX
            width: layout.cardsWidth
            visible: shown
            height: shown ? implicitHeight + view.spacing : 0
            spacing: 16
            // The view keeps its first row in place when the header above it grows (its
            // cards are made after it appears), which would hide the featured cards: until
            // the user scrolls, the top stays in view.
            onShownChanged: view.headerPinned = shown
            onHeightChanged: {
                if (view.headerPinned)
                    Qt.callLater(view.positionViewAtBeginning)
            }

            SectionHeading {
                objectName: "featuredHeading"
                text: Translate.featuredHeading
            }
            ColumnGrid {
                width: parent.width
                count: parent.shown ? list.featured.count : 0
                columns: layout.columns
                expandCells: true
                rowSpacing: 16
                columnSpacing: layout.spacing
                cell: Component {
                    FilesetItem {
                        required property int modelData
                        objectName: "featuredItem-" + state.filesetRevisionId
                        fileset: list.featured ? list.featured.filesetAt(modelData) : null
                        onTapped: list.featuredTapped(modelData)
                        onDeviceLocked: list.deviceLocked()
                    }
                }
            }
            SectionHeading {
                objectName: "allItemsHeading"
                text: Translate.allItemsHeading
            }
        }

        delegate: Column {
            id: rowItem
            required property int index
            required property var cells
            required property int firstCell
            required property bool startsSection
            readonly property bool isFilesetRow: true
            readonly property int listRow: index

            x: layout.boxX
            width: layout.cardsWidth
            spacing: 16

            Component.onCompleted: list.placeRow(rowItem)

            SectionHeading {
                objectName: "alsoFoundHeading"
                visible: rowItem.startsSection
                topPadding: 8
                text: Translate.alsoFoundHeading
            }

            ColumnGridRow {
            width: parent.width
            // The row's own cells: a change elsewhere in the list does not rebuild it.
            row: 0
            count: rowItem.cells.length
            columns: layout.columns
            expandCells: true
            equalHeightRows: false
            columnSpacing: layout.spacing

            cell: Component {
                FilesetItem {
                    id: card
                    required property int modelData
                    gridIndex: rowItem.firstCell + modelData
                    fileset: rowItem.cells[modelData]
                    tabStop: gridIndex === list.currentIndex
                    onTapped: list.filesetTapped(gridIndex)
                    onDeviceLocked: list.deviceLocked()
                    onNavigate: (key) => list.navigate(gridIndex, key)
                    onActiveFocusChanged: {
                        if (activeFocus) {
                            list.currentIndex = gridIndex
                            view.positionViewAtIndex(rowItem.listRow, ListView.Contain)
                        }
                    }
                    Component.onCompleted: {
                        list.cards[gridIndex] = card
                        list.updateCurrentCardAlive()
                        if (list.pendingFocus === gridIndex) {
                            list.pendingFocus = -1
                            Qt.callLater(function() { card.forceActiveFocus(Qt.TabFocusReason) })
                        }
                    }
                    Component.onDestruction: {
                        if (list.cards[gridIndex] === card)
                            delete list.cards[gridIndex]
                        list.updateCurrentCardAlive()
                    }
                }
            }
            }
        }
    }

    // Nothing passes the search and filters (or the catalog is empty).
    Item {
        objectName: "noSearchResults"
        visible: !list.isLoading && rows.cellCount === 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: Math.max(0, (list.Window.height > 0 ? list.Window.height : list.height) - 250)

        Column {
            anchors.centerIn: parent
            spacing: 0
            width: Math.min(parent.width, 480)

            KioskIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/icons/search--locate.svg"
                size: 48
                color: Theme.colorScheme.secondary
                Accessible.ignored: true
            }
            Text {
                objectName: "noSearchResultsTitle"
                width: parent.width
                topPadding: 16
                horizontalAlignment: Text.AlignHCenter
                text: Translate.noSearchResults
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLargeSize
                font.bold: true
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "noSearchResultsDetail"
                width: parent.width
                topPadding: 16
                horizontalAlignment: Text.AlignHCenter
                text: Translate.noSearchResultsDetail
                font: Theme.bodySmall
                color: Theme.colorScheme.onSurface
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TextButton {
                objectName: "noSearchResultsWiden"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: list.widenSearchText !== ""
                text: list.widenSearchText
                onClicked: list.widenSearch()
            }
        }
    }
}
