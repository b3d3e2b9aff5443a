// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// An organization the user was retired from: its name and "Retired" in the alert colour;
// not clickable.
RowLayout {
    id: row

    property string organizationName

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: organizationName + ", " + Translate.retiredLabel

    Label {
        Layout.fillWidth: true
        Layout.margins: 8
        text: row.organizationName
        textFormat: Text.PlainText
        font: Theme.bodyMedium
        color: Theme.customColors.textDark
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    Label {
        Layout.rightMargin: 8
        text: Translate.retiredLabel
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelLargeSize
        font.weight: Font.Medium
        color: Theme.alertText
        Accessible.ignored: true
    }
}
