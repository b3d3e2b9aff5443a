// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// An outlined button: text and 1-wide outline in `foreground` (the theme's dark text colour
// unless set) on `background`, corners of radius 8; `outline` gives the line a colour of its
// own. Enter, Return and Space press it.
//
//   OutlinedButton { text: Translate.cancelButton; onClicked: ... }
Button {
    id: button

    property color foreground: Theme.customColors.textDark
    property color fill: "transparent"
    property color outline: foreground

    Accessible.name: text
    activeFocusOnTab: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelLargeSize
    font.weight: Font.Medium
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.enabled ? button.foreground : Theme.raisedButtonDisabledForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: 8
        color: button.fill
        border.width: 1
        border.color: button.enabled ? button.outline : Theme.raisedButtonDisabledForeground
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.foreground
            opacity: button.down ? 0.12 : (button.hovered || button.visualFocus ? 0.06 : 0)
        }
        FocusRing {
            shown: button.visualFocus
            controlRadius: parent.radius
        }
    }
}
