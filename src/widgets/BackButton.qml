// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The top bar's Back button: a flat button with a back arrow and "Back" in the primary
// colour. The page decides what a press does (usually closing itself).
//
//   BackButton { onClicked: Navigator.removeRoute(page.route) }
Button {
    id: button
    objectName: "backButton"
    flat: true
    text: Translate.backButton
    Accessible.role: Accessible.Button
    Accessible.name: text
    activeFocusOnTab: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.labelLargeSize
    font.weight: Font.Medium
    leftPadding: 8
    rightPadding: 12
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Row {
        spacing: 8
        KioskIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/assets/icons/arrow--left.svg"
            color: Theme.primaryText
            size: 20
            Accessible.ignored: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: button.font
            color: Theme.primaryText
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        implicitWidth: 48
        implicitHeight: 40
        radius: 20
        color: Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b,
                       button.down ? 0.12 : (button.hovered || button.visualFocus ? 0.08 : 0))
        FocusRing {
            shown: button.visualFocus
            controlRadius: parent.radius
        }
    }
}
