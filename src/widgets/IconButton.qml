// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// A round button showing one icon, e.g. a dialog's close button. `accessibleName` is what a
// screen reader says (the button has no visible text). Enter, Return and Space press it.
//
//   IconButton { iconSource: "qrc:/assets/icons/close.svg"; size: 32; accessibleName: qsTranslate("QPlatformTheme", "Close") }
ToolButton {
    id: button

    property url iconSource
    property int size: 32
    property int iconSize: Math.round(size * 0.625)
    property color iconColor: Theme.customColors.textDark
    property string accessibleName

    implicitWidth: size
    implicitHeight: size
    padding: 0
    icon.source: iconSource
    icon.width: iconSize
    icon.height: iconSize
    icon.color: iconColor
    display: AbstractButton.IconOnly
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Item {
        implicitWidth: button.size
        implicitHeight: button.size
        Rectangle {
            anchors.fill: parent
            radius: button.size / 2
            color: button.iconColor
            opacity: button.down ? 0.16 : (button.hovered || button.visualFocus ? 0.08 : 0)
        }
        FocusRing {
            shown: button.visualFocus
            controlRadius: button.size / 2
        }
    }
}
