// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The configured boosters, numbered from 1, or "Boosters are not configured for this client".
BorderedBox {
    id: section
    objectName: "boostersSection"

    property var lines: []

    Item {
        implicitWidth: column.implicitWidth + 32
        implicitHeight: column.implicitHeight + 32

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            DesktopHeaderWithIcon {
                Layout.fillWidth: true
                icon: "qrc:/assets/icons/rocket.svg"
                title: "Boosters"
            }
            Text {
                objectName: "boostersNotConfigured"
                visible: section.lines.length === 0
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Translate.boostersNotConfigured
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: section.lines
                delegate: Text {
                    required property string modelData
                    objectName: "boosterLine"
                    Layout.fillWidth: true
                    text: modelData
                    textFormat: Text.PlainText
                    font: Theme.bodyMedium
                    color: Theme.customColors.textDark
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
