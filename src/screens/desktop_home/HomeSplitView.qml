// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The split between the category sidebar (left) and the catalog list (right), with a
// 2-wide divider the user drags. The home screen's controller decides the sizes: the
// sidebar at least 256, the list at least half the window, proportions kept on resize.
Item {
    id: split
    objectName: "homeSplitView"

    property DesktopHomeScreenState homeState: null

    DesktopHomeSidebar {
        id: sidebar
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: split.homeState ? split.homeState.sidebarWidth : 256
        homeState: split.homeState
    }

    Rectangle {
        id: divider
        objectName: "home_splitter"
        anchors { left: sidebar.right; top: parent.top; bottom: parent.bottom }
        width: 2
        readonly property bool highlighted: dividerArea.containsMouse || dividerArea.pressed
        color: highlighted ? Theme.colorScheme.primary : Theme.colorScheme.tertiary
        Accessible.role: Accessible.Separator
        Accessible.ignored: true

        MouseArea {
            id: dividerArea
            // A grip wider than the line itself.
            anchors.centerIn: parent
            width: 10
            height: parent.height
            hoverEnabled: true
            cursorShape: Qt.SplitHCursor
            preventStealing: true
            property real grabOffset: 0
            onPressed: function(mouse) { grabOffset = mouse.x - width / 2 }
            onPositionChanged: function(mouse) {
                if (!pressed || !split.homeState)
                    return
                const x = mapToItem(split, mouse.x, 0).x - grabOffset
                split.homeState.dragDivider(x)
            }
        }
    }

    HomeListArea {
        anchors { left: divider.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        homeState: split.homeState
    }
}
