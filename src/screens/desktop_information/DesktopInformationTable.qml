// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// A bordered table: heading with icon and title, then one row per entry ({key, label, value}).
BorderedBox {
    id: table

    property var rows: []
    property string icon
    property string title

    Item {
        implicitWidth: column.implicitWidth + 32
        implicitHeight: column.implicitHeight + 32

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            DesktopHeaderWithIcon {
                Layout.fillWidth: true
                icon: table.icon
                title: table.title
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Repeater {
                    model: table.rows
                    delegate: DesktopInformationTableRow {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        objectName: "informationRow_" + modelData.key
                        position: index
                        label: Translate.texts.wording(modelData.label)
                        value: Translate.texts.wording(modelData.value)
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
