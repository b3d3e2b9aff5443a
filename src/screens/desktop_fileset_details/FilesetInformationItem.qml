// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// One raised box of the information row: the icon, the label in bold and one line of value.
ElevatedBox {
    id: item
    objectName: "informationItem"

    property string icon
    property string label
    property string value

    maximumWidth: 175
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    RowLayout {
        spacing: 12
        width: Math.min(implicitWidth, 175 - 32)
        KioskIcon {
            Layout.alignment: Qt.AlignTop
            size: 24
            source: item.icon !== "" ? "qrc:/" + item.icon : ""
            color: Theme.primaryText
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: item.label
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMediumSize
                font.bold: true
                color: Theme.customColors.textDark
                elide: Text.ElideRight
            }
            OverflowingText {
                Layout.fillWidth: true
                implicitWidth: Math.min(valueMetrics.advanceWidth + 1, 175 - 68)
                text: item.value
                maximumLineCount: 1
                TextMetrics { id: valueMetrics; font: Theme.bodyMedium; text: item.value }
            }
        }
    }
}
