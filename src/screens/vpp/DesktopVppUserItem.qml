// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A pending invitation: the organization's name and a "Join" label; a click anywhere on
// the row (or Enter, or Space) opens the invitation address, and the dialog stays open.
AbstractButton {
    id: row

    property string organizationName
    property string inviteUrl

    activeFocusOnTab: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 8
    Accessible.role: Accessible.Button
    Accessible.name: organizationName + ", " + Translate.joinButton
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.colorScheme.primary
            opacity: row.down ? 0.12 : (row.hovered ? 0.04 : 0)
        }
        FocusRing {
            shown: row.visualFocus
            controlRadius: 8
        }
    }

    contentItem: RowLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: row.organizationName
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.customColors.textDark
            elide: Text.ElideRight
        }
        Rectangle {
            implicitWidth: join.implicitWidth + 24
            implicitHeight: join.implicitHeight + 8
            radius: 8
            color: Theme.colorScheme.primary
            border.width: 1
            border.color: Theme.colorScheme.primary
            Label {
                id: join
                anchors.centerIn: parent
                text: Translate.joinButton
                // White on the usual brand colours; dark on a light one, as on raised buttons.
                color: Theme.raisedButtonForeground
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLargeSize
                font.weight: Font.Medium
            }
        }
    }
}
