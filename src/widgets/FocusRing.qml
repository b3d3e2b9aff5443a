// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The keyboard focus indicator of a control: a 2-wide ring 2 outside the control's edge, so
// the page shows between the two and the ring (Theme.focusRing) stands out from both, on a
// filled button as on a flat one. Place it in the control's background (or the item that
// draws its edge) and say when it shows:
//
//   background: Rectangle {
//       radius: 8
//       FocusRing { shown: button.visualFocus; radius: 8 }
//   }
Rectangle {
    id: ring
    objectName: "focusRing"

    property bool shown: false
    // The corner radius of the control it surrounds.
    property real controlRadius: 0

    readonly property int gap: 2
    readonly property int thickness: 2

    visible: shown
    anchors.fill: parent
    anchors.margins: -(gap + thickness)
    radius: controlRadius > 0 ? controlRadius + gap + thickness : 0
    color: "transparent"
    border.width: thickness
    border.color: Theme.focusRing
    antialiasing: true
    Accessible.ignored: true
}
