// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A section heading of the details body: the text in bold, left-aligned.
Text {
    property string heading
    text: heading
    font.family: Theme.fontFamily
    font.pixelSize: Theme.titleMediumSize
    font.bold: true
    color: Theme.customColors.textDark
    horizontalAlignment: Text.AlignLeft
    Accessible.role: Accessible.Heading
    Accessible.name: heading
}
