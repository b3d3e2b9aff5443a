// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// One row of an information table: the label in grey in a fixed-width column, the value in
// bold on one line. Rows at even positions have the light background. Read as
// "label: value".
Rectangle {
    id: row

    property int position: 0
    property string label
    property string value

    objectName: "informationRow"
    color: position % 2 === 0 ? Theme.customColors.lightBackground : "transparent"
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 16
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.value

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Text {
            id: labelText
            Layout.preferredWidth: 250
            Layout.maximumWidth: 250
            text: row.label
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.colorScheme.onSurfaceVariant
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Text {
            id: valueText
            Layout.fillWidth: true
            text: row.value
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMediumSize
            font.bold: true
            color: Theme.customColors.textDark
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
