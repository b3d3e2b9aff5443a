// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A button under a notification: at least 115 by 38 with corners of radius 8; the primary
// one filled in the primary colour, the other white with a border in the secondary colour
// and its text in the on-surface colour. Enter and Space press it.
Button {
    id: button

    property bool primary: false

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelLargeSize
    font.weight: Font.Medium
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    implicitWidth: Math.max(115, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(38, implicitContentHeight + topPadding + bottomPadding)
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.primary ? Theme.raisedButtonForeground : Theme.colorScheme.onSurface
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 8
        color: button.primary ? Theme.raisedButtonBackground : "white"
        border.width: 1
        border.color: button.primary ? Theme.raisedButtonBackground : Theme.colorScheme.secondary
        FocusRing {
            shown: button.visualFocus
            controlRadius: 8
        }
        // Pressed and hovered states as a veil over the colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.primary ? Theme.raisedButtonForeground : Theme.colorScheme.onSurface
            opacity: button.down ? 0.16 : (button.hovered ? 0.08 : 0)
        }
    }
}
