// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// One entry of a filter drop-down: the option's icon, 24 wide (when it has one), then its
// label.
RowLayout {
    id: item

    property string label
    // An asset path ("assets/icons/..."); none for a plain label.
    property string icon
    property font font
    property real leftPadding: 8

    spacing: 8

    Item {
        implicitWidth: item.leftPadding
        visible: item.leftPadding > 0
    }
    KioskIcon {
        visible: item.icon.length > 0
        size: 24
        source: item.icon.length > 0 ? "qrc:/" + item.icon : ""
        color: Theme.customColors.textDark
        Accessible.ignored: true
    }
    Text {
        objectName: "filterEntryLabel"
        Layout.fillWidth: true
        text: item.label
        font: item.font
        color: Theme.customColors.textDark
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
