// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A box with lines on some or all of its sides.
//
//   BorderedBox {
//       sides: [BorderedBox.Bottom]     // absent (the default): all four sides, corners of radius 8
//       backgroundColor: "white"        // default: none
//       borderColor: "#C3C3C3"          // default: primary at 20 % with primaryBorder, else tertiary
//       primaryBorder: false
//       borderWidth: 1
//       Label { text: "…" }             // the content, inset by the border width
//   }
//
// Width and height follow the content unless set. Corners are rounded only when no side
// list is given; with a list they are square and only the listed sides have a line.
Item {
    id: box

    enum Borders { Top, Right, Bottom, Left }

    property var sides: undefined
    property color backgroundColor: "transparent"
    property var borderColor: undefined
    property bool primaryBorder: false
    property real borderWidth: 1
    default property alias content: holder.data

    readonly property bool allSides: sides === undefined || sides === null
    readonly property color lineColor: {
        if (borderColor !== undefined && borderColor !== null)
            return borderColor
        const primary = Theme.colorScheme.primary
        return primaryBorder ? Qt.rgba(primary.r, primary.g, primary.b, 0.2) : Theme.colorScheme.tertiary
    }
    readonly property real radius: allSides ? 8 : 0

    // Whether `side` (BorderedBox.Top ...) gets a line.
    function hasSide(side) {
        return allSides || sides.indexOf(side) >= 0
    }

    readonly property real insetTop: hasSide(BorderedBox.Top) ? borderWidth : 0
    readonly property real insetRight: hasSide(BorderedBox.Right) ? borderWidth : 0
    readonly property real insetBottom: hasSide(BorderedBox.Bottom) ? borderWidth : 0
    readonly property real insetLeft: hasSide(BorderedBox.Left) ? borderWidth : 0

    implicitWidth: (holder.children.length > 0 ? holder.children[0].implicitWidth : 0) + insetLeft + insetRight
    implicitHeight: (holder.children.length > 0 ? holder.children[0].implicitHeight : 0) + insetTop + insetBottom

    Rectangle {
        objectName: "borderedBoxBackground"
        anchors.fill: parent
        radius: box.radius
        color: box.backgroundColor
        border.width: box.allSides ? box.borderWidth : 0
        border.color: box.lineColor
    }

    // One line per listed side, in the order top, right, bottom, left.
    Rectangle {
        objectName: "borderTop"
        visible: !box.allSides && box.hasSide(BorderedBox.Top)
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: box.borderWidth
        color: box.lineColor
    }
    Rectangle {
        objectName: "borderRight"
        visible: !box.allSides && box.hasSide(BorderedBox.Right)
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: box.borderWidth
        color: box.lineColor
    }
    Rectangle {
        objectName: "borderBottom"
        visible: !box.allSides && box.hasSide(BorderedBox.Bottom)
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: box.borderWidth
        color: box.lineColor
    }
    Rectangle {
        objectName: "borderLeft"
        visible: !box.allSides && box.hasSide(BorderedBox.Left)
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: box.borderWidth
        color: box.lineColor
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: box.insetTop
        anchors.rightMargin: box.insetRight
        anchors.bottomMargin: box.insetBottom
        anchors.leftMargin: box.insetLeft
        // The content fills the box.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].anchors.fill = holder
        }
    }
}
