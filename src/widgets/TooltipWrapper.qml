// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A tooltip for the item it is placed in: shown while the pointer rests on that item or the
// item has the keyboard focus, preferably above it (below when there is no room above), on
// a dark box with corners of radius 4, white text in the small body size.
//
//   Image {
//       source: "qrc:/assets/icons/reboot--hard.svg"
//       TooltipWrapper { message: Translate.rebootHardNotice }
//   }
//
// `enabled: false` keeps it closed. `edgeMargin` is the least distance to the window's edges.
// The message is also the item's accessible description, so a screen reader tells it.
// The tooltip itself is made the first time it opens: a list of cards has many wrappers,
// most of which never open.
Item {
    id: wrapper
    objectName: "tooltipWrapper"

    property string message
    property real edgeMargin: 8
    // The item whose keyboard focus opens it too (by default the item it is placed in).
    property Item focusTarget: parent
    property int delay: 500
    // Open now (for tests and for what it wraps).
    readonly property bool shown: tipLoader.item !== null && tipLoader.item.visible

    anchors.fill: parent

    readonly property bool wanted: enabled && message.length > 0
                                   && (hover.hovered || (focusTarget && focusTarget.activeFocus === true))

    Binding {
        target: wrapper.parent
        property: "Accessible.description"
        value: wrapper.message
        when: wrapper.enabled && wrapper.message.length > 0
    }

    HoverHandler {
        id: hover
    }

    Timer {
        id: openDelay
        interval: wrapper.delay
        running: wrapper.wanted && !wrapper.shown
        onTriggered: wrapper.show()
    }

    onWantedChanged: {
        if (!wanted && tipLoader.item)
            tipLoader.item.close()
    }

    Loader {
        id: tipLoader
        active: false
        sourceComponent: tipComponent
    }

    Component {
        id: tipComponent
        ToolTip {
            id: tip
            objectName: "tooltip"
            parent: wrapper
            margins: wrapper.edgeMargin
            padding: 0
            leftPadding: 8
            rightPadding: 8
            topPadding: 4
            bottomPadding: 4
            delay: 0
            timeout: -1
            text: wrapper.message
            x: Math.round((wrapper.width - implicitWidth) / 2)
            y: wrapper.roomAbove() ? -implicitHeight - 4 : wrapper.height + 4

            contentItem: Text {
                text: tip.text
                textFormat: Text.PlainText
                color: Theme.tooltipText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySmallSize
                font.weight: Font.Normal
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                color: Theme.customColors.tooltipBackground
                radius: 4
            }
        }
    }

    // Opens it now, as resting the pointer would (for pictures of the screens).
    function show() {
        tipLoader.active = true
        tipLoader.item.open()
    }

    // Whether the tooltip fits between the item's top and the window's top edge.
    function roomAbove() {
        if (!wrapper.Window.window)
            return true
        const top = wrapper.mapToItem(null, 0, 0).y
        const height = tipLoader.item ? tipLoader.item.implicitHeight : 0
        return top - height - 4 >= wrapper.edgeMargin
    }
}
