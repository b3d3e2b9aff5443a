// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A control that opens something the way a link does, and that a screen reader hears as a
// link: a plain item, because the toolkit's buttons always read as push buttons whatever
// role they are given. A press or Space emits clicked() (the user adds Enter and Return);
// `contentItem` is placed inside `padding`, `background` behind it.
//
//   LinkButton {
//       text: "+49 30 5550 1234"; padding: 2
//       contentItem: Text { text: parent.text }
//       background: Rectangle { FocusRing { shown: parent.parent.visualFocus } }
//       Keys.onReturnPressed: clicked()
//       onClicked: ...
//   }
Item {
    id: link

    property string text
    property real padding: 0
    property Item contentItem: null
    property Item background: null
    readonly property bool hovered: hover.hovered
    readonly property bool down: pointer.pressed
    // The keyboard is on it (a click does not take the focus).
    readonly property bool visualFocus: activeFocus
    signal clicked()

    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + 2 * padding
    implicitHeight: (contentItem ? contentItem.implicitHeight : 0) + 2 * padding
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: link.clicked()
    Keys.onSpacePressed: link.clicked()

    function place() {
        if (background) {
            background.parent = link
            background.z = -1
            background.anchors.fill = link
        }
        if (contentItem) {
            contentItem.parent = link
            contentItem.x = Qt.binding(function() { return link.padding })
            contentItem.y = Qt.binding(function() { return link.padding })
            contentItem.width = Qt.binding(function() { return Math.max(0, link.width - 2 * link.padding) })
            contentItem.height = Qt.binding(function() { return Math.max(0, link.height - 2 * link.padding) })
        }
    }
    onContentItemChanged: place()
    onBackgroundChanged: place()

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        onClicked: link.clicked()
    }
}
