// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A box rounded (radius 8) on its left corners only, with a veil for pressed and hovered
// states and a focus ring: the main part of a SplitButton.
Item {
    id: box
    property color color
    property real veil: 0
    property color veilColor: "white"
    property bool focusRing: false
    property bool roundLeft: true

    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            // Twice the radius wider than the box, so the far side's corners fall outside.
            x: box.roundLeft ? 0 : -8
            width: box.width + 8
            height: box.height
            radius: 8
            color: box.color
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: box.veilColor
                opacity: box.veil
            }
        }
    }
    // Outside the clipped fill, around this part alone.
    FocusRing {
        shown: box.focusRing
        controlRadius: 8
    }
}
