// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// One row of the category tree, 40 high: indented 24 per level, a caret for a category with
// children (a tap on it opens or closes them), the category's icon and name. A tap selects
// the category ("All Categories" clears the filter); a double tap only opens or closes. The
// background is the primary colour at 25 % while selected, 10 % while hovered.
Item {
    id: row

    required property int index
    required property var categoryId
    required property string name
    required property wording label
    required property string iconData
    required property string iconSource
    required property int depth
    required property bool hasChildren
    required property bool expanded
    required property bool selected

    property DesktopHomeScreenState homeState: null
    property real rowWidth: 256
    // The keyboard is on this row.
    property bool current: false
    readonly property bool isHovered: hover.hovered
    readonly property real indent: depth * 24
    readonly property real naturalWidth: content.x + content.implicitWidth + 16

    signal activated()

    objectName: "categoryRow"
    width: rowWidth
    height: 40

    Accessible.role: Accessible.TreeItem
    Accessible.name: Translate.texts.wording(label)
    Accessible.selected: selected
    Accessible.focusable: true
    Accessible.focused: current

    function handleToggleCollapse() {
        if (row.hasChildren && row.homeState)
            row.homeState.toggleCategory(row.index)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colorScheme.primary
        opacity: row.selected ? 0.25 : (row.isHovered ? 0.10 : 0)
    }
    // Inside the row: the rows touch each other and the sidebar's edges.
    FocusRing {
        anchors.margins: 1
        shown: row.current
    }

    // The whole row, its name and icon included: a handler is not hidden by the items on
    // top of it (as a hovering MouseArea is by the name's tooltip), and it follows the
    // pointer when the rows move under it.
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    MouseArea {
        anchors.fill: parent
        // A tap selects once the time for a second tap has passed; a double tap only opens
        // or closes (and does nothing on a category without children).
        onClicked: selectLater.restart()
        onDoubleClicked: {
            selectLater.stop()
            row.handleToggleCollapse()
        }
    }
    Timer {
        id: selectLater
        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: {
            row.activated()
            if (row.homeState)
                row.homeState.selectCategory(row.index)
        }
    }

    Row {
        id: content
        x: row.indent + 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Item {
            visible: row.hasChildren
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter

            KioskIcon {
                objectName: row.name + (row.expanded ? "-close" : "-open")
                anchors.fill: parent
                size: 16
                source: row.expanded ? "qrc:/assets/icons/caret--down.svg" : "qrc:/assets/icons/caret--right.svg"
                color: Theme.customColors.textDark
                Accessible.ignored: true
            }
            MouseArea {
                objectName: "caretArea"
                // The caret only opens and closes; it does not select.
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: row.handleToggleCollapse()
            }
        }
        Item {
            width: row.hasChildren ? 8 : 24
            height: 1
        }

        CategoryLabel {
            anchors.verticalCenter: parent.verticalCenter
            name: Translate.texts.wording(row.label)
            iconData: row.iconData
            iconSource: row.iconSource
            color: row.selected ? Theme.customColors.textDark : Theme.primaryText
            // The row is what a screen reader reads.
            Accessible.ignored: true
        }
    }
}
