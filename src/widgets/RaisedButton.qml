// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The theme's raised button: primary background, radius 8, no elevation; text white or
// black by the primary colour's brightness, greyed out when disabled.
Button {
    id: button
    Accessible.name: text
    activeFocusOnTab: true
    // Enter and Return press it as Space does.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelLargeSize
    font.weight: Font.Medium
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.enabled ? Theme.raisedButtonForeground : Theme.raisedButtonDisabledForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: Theme.raisedButtonRadius
        color: button.enabled ? Theme.raisedButtonBackground : Theme.raisedButtonDisabledBackground
        // Its shape shows also in a brand colour close to the page's.
        border.width: button.enabled ? 1 : 0
        border.color: Theme.raisedButtonOutline
        // Pressed and focused states as a light veil over the colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.raisedButtonForeground
            opacity: button.down ? 0.16 : (button.hovered || button.visualFocus ? 0.08 : 0)
        }
        FocusRing {
            shown: button.visualFocus
            controlRadius: parent.radius
        }
    }
}
