// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// "Information" and, in one row, the release date, version and size that are known.
ColumnLayout {
    id: information
    objectName: "filesetInformation"

    property FilesetDetailsContent content: null
    readonly property var items: content ? content.informationItems : []

    visible: items.length > 0
    spacing: 8

    DetailsSectionHeader { heading: "Information" }

    ColumnGrid {
        Layout.fillWidth: true
        count: information.items.length
        columns: Math.max(1, information.items.length)
        expandCells: false
        equalHeightRows: false
        rowSpacing: 16
        columnSpacing: 16
        cell: Component {
            FilesetInformationItem {
                required property int modelData
                icon: information.items[modelData].icon
                label: information.items[modelData].label
                value: information.items[modelData].value
            }
        }
    }
}
