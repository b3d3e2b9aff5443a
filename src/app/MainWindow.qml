// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The main window. Start-up prepares it (size, position, title) before it is first shown;
// the frame inside shows the navigation stack, the dialogs and the messages.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    visible: false
    color: "transparent"

    // The frame's state, set by KioskApp.
    property KioskAppState appState: null

    font: Theme.bodyMedium
    palette.window: Theme.pageBackground
    palette.windowText: Theme.colorScheme.onSurface
    palette.base: Theme.colorScheme.surface
    palette.text: Theme.colorScheme.onSurface
    palette.button: Theme.customColors.disabledBackground
    palette.buttonText: Theme.customColors.textDark
    palette.highlight: Theme.colorScheme.primary
    palette.highlightedText: Theme.colorScheme.onPrimary
    palette.toolTipBase: Theme.customColors.tooltipBackground
    palette.toolTipText: "white"

    AppFrame {
        anchors.fill: parent
    }
}
