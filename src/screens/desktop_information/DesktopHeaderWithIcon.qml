// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// A section's heading: its icon in the primary colour, then the title in bold.
RowLayout {
    id: heading

    property string icon
    property string title

    spacing: 8
    Accessible.role: Accessible.Heading
    Accessible.name: title

    KioskIcon {
        source: heading.icon
        color: Theme.primaryText
        size: 24
        Accessible.ignored: true
    }
    Text {
        Layout.fillWidth: true
        text: heading.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMediumSize
        font.bold: true
        color: Theme.customColors.textDark
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
