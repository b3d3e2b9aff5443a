// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A flat button whose text is in the primary colour (dialog actions), darkened where a pale
// brand colour would not be legible (Theme.primaryText).
Button {
    id: button
    flat: true
    Accessible.name: text
    activeFocusOnTab: true
    // Enter and Return press it as Space does.
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelLargeSize
    font.weight: Font.Medium
    leftPadding: 12
    rightPadding: 12

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.enabled ? Theme.primaryText : Theme.raisedButtonDisabledForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        implicitWidth: 48
        implicitHeight: 40
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.primaryText
            opacity: button.down ? 0.12 : (button.hovered || button.visualFocus ? 0.08 : 0)
        }
        FocusRing {
            shown: button.visualFocus
            controlRadius: 20
        }
    }
}
