// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// Content that scrolls both ways, with a CustomScrollbar per direction and a white track
// strip behind each thumb (12 wide on the right, 12 high at the bottom), shown while that
// direction's scrollbar is scrolling, hovered or dragged and fading over 300 ms.
//
//   MultiScrollbar {
//       anchors.fill: parent
//       Column { ... }                    // the content; contentWidth / contentHeight
//   }                                     // follow it unless set
//
// `flickable` is the scrolling view (its contentX / contentY are the two controllers).
Item {
    id: root

    property alias contentWidth: view.contentWidth
    property alias contentHeight: view.contentHeight
    readonly property alias flickable: view
    readonly property alias verticalState: verticalState
    readonly property alias horizontalState: horizontalState
    readonly property alias verticalScrollbar: verticalBar
    readonly property alias horizontalScrollbar: horizontalBar
    default property alias content: holder.data

    clip: true

    ScrollbarState { id: verticalState }
    ScrollbarState { id: horizontalState }

    Flickable {
        id: view
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        contentWidth: holder.childrenRect.width
        contentHeight: holder.childrenRect.height
        ScrollBar.vertical: verticalBar
        ScrollBar.horizontal: horizontalBar

        Item {
            id: holder
            width: view.contentWidth
            height: view.contentHeight
        }
    }

    // The track strips, under the thumbs.
    Rectangle {
        objectName: "verticalTrack"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 12
        color: "white"
        opacity: verticalState.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Rectangle {
        objectName: "horizontalTrack"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 12
        color: "white"
        opacity: horizontalState.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    CustomScrollbar {
        id: verticalBar
        objectName: "verticalScrollbar"
        parent: root
        flickable: view
        orientation: Qt.Vertical
        scrollbarState: verticalState
        // Above the track strips: attaching a scrollbar to the view restacks it.
        z: 1
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
    }
    CustomScrollbar {
        id: horizontalBar
        objectName: "horizontalScrollbar"
        parent: root
        flickable: view
        orientation: Qt.Horizontal
        scrollbarState: horizontalState
        z: 1
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
