// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The details body: header, status, description with its toggle, information; one
// column scrolling vertically. Made anew for every load, so it starts collapsed.
Flickable {
    id: body
    objectName: "filesetDetails"

    property FilesetDetailsContent content: null
    property bool isExpanded: false
    signal linkActivated(string link)

    function toggleIsExpanded() { isExpanded = !isExpanded }

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar { policy: body.contentHeight > body.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    // Keeps what has the keyboard focus in view.
    function reveal(item) {
        if (!item)
            return
        const top = item.mapToItem(column, 0, 0).y
        if (top < contentY)
            contentY = Math.max(0, top - 16)
        else if (top + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, top + item.height - height + 16)
    }
    Connections {
        target: body.Window.window
        function onActiveFocusItemChanged() {
            const item = body.Window.window ? body.Window.window.activeFocusItem : null
            if (item && body.contains(item.mapToItem(body, 0, 0)))
                body.reveal(item)
        }
    }

    ColumnLayout {
        id: column
        x: 32; y: 24
        width: body.width - 64
        spacing: 24

        FilesetHeader { Layout.fillWidth: true; content: body.content }
        FilesetStatusWidget { content: body.content }
        Description {
            Layout.fillWidth: true
            content: body.content
            isExpanded: body.isExpanded
            onLinkActivated: (link) => body.linkActivated(link)
        }
        ReadMoreButton {
            Layout.topMargin: -16
            isLong: body.content ? body.content.isLong : false
            isExpanded: body.isExpanded
            onToggled: body.toggleIsExpanded()
        }
        FilesetInformation { Layout.fillWidth: true; content: body.content }
    }
}
