// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A raised box: the theme's surface colour, corners of radius 8, one soft grey shadow
// (20 % opacity, blur 8, spread 1) and inner spacing (`padding`, 16 on every side unless
// set). The size follows the content within the optional bounds.
//
//   ElevatedBox {
//       padding: 24                       // or leftPadding / topPadding ... one by one
//       minimumWidth: 300; maximumWidth: 600
//       Label { text: "…" }               // the content (one item)
//   }
Pane {
    id: box

    property real minimumWidth: 0
    property real maximumWidth: Number.POSITIVE_INFINITY
    property real minimumHeight: 0
    property real maximumHeight: Number.POSITIVE_INFINITY

    padding: 16
    implicitWidth: Math.max(minimumWidth, Math.min(maximumWidth, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(minimumHeight, Math.min(maximumHeight, implicitContentHeight + topPadding + bottomPadding))

    background: Item {
        // The shadow as rings of faint grey around the box, from 3 inside the edge to 7
        // outside it (spread 1 plus the blur's reach); together they fade like a blurred
        // shadow and draw the same under the software renderer as under OpenGL.
        Repeater {
            model: 6
            delegate: Rectangle {
                required property int index
                readonly property real grow: -3 + index * 2
                x: -grow
                y: -grow
                width: box.width + 2 * grow
                height: box.height + 2 * grow
                radius: 8 + Math.max(0, grow)
                color: "#9E9E9E"
                opacity: 0.037
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.colorScheme.surface
        }
    }
}
