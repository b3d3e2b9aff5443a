// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The heading of a section of the catalog list ("Featured", "All Items", ...).
Label {
    width: parent ? parent.width : implicitWidth
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.titleMediumSize
    font.weight: Font.Bold
    color: Theme.customColors.textDark
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
