// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The home screen, the frame's first and permanent page: the top bar (logo, item count,
// search and filters) above the split between the category sidebar and the catalog list.
// Behind the locked-device notice nothing is drawn.
FocusScope {
    id: screen
    objectName: "desktopHomeScreen"

    // Given by the frame.
    property Route route: null
    property KioskAppState appState: null
    property DesktopSystemTray tray: null
    property DesktopWindowManager windowManager: null

    readonly property alias state: homeState

    DesktopHomeScreenState {
        id: homeState
        route: screen.route
        tray: screen.tray
        windowManager: screen.windowManager
        onUiSettingsReceived: settings => {
            if (screen.appState)
                screen.appState.onChangeUiSettings(settings)
        }
    }

    // The catalog is fetched once the first frame is on screen; a window that is not shown
    // draws no frame, so a moment later is taken as that frame.
    Connections {
        id: firstFrame
        target: screen.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            homeState.onFirstFrame()
        }
    }
    Timer {
        interval: 1000
        running: firstFrame.enabled
        onTriggered: {
            firstFrame.enabled = false
            homeState.onFirstFrame()
        }
    }

    onWidthChanged: homeState.layoutForWidth(width)
    Component.onCompleted: homeState.layoutForWidth(width)

    Shortcut {
        sequence: StandardKey.Find
        enabled: !homeState.bodyHidden && screen.visible
        onActivated: topBar.focusSearch()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        id: body
        objectName: "homeBody"
        anchors.fill: parent
        spacing: 0
        visible: !homeState.bodyHidden

        DesktopTopBar {
            id: topBar
            Layout.fillWidth: true
            homeState: homeState
            uiSettings: screen.appState ? screen.appState.uiSettings : undefined
        }

        HomeSplitView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            homeState: homeState
        }
    }
}
