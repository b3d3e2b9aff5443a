// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The content of a notification dialog, 470 wide: the head, the author (one line, italic,
// in the secondary colour) and the body, justified, scrolling when it is longer than the
// room the window leaves.
ColumnLayout {
    id: content

    property notificationModel notification
    signal closeRequested()

    Layout.preferredWidth: 470
    spacing: 0

    NotificationDialogTitle {
        Layout.fillWidth: true
        title: content.notification.title
        onCloseRequested: content.closeRequested()
    }

    OverflowingText {
        objectName: "notificationAuthor"
        Layout.fillWidth: true
        Layout.topMargin: 32
        text: content.notification.author
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMediumSize
        font.italic: true
        color: Theme.secondaryText
    }

    ScrollView {
        id: scroller
        objectName: "notificationBodyScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 32
        Layout.preferredHeight: body.implicitHeight
        contentWidth: availableWidth
        clip: true
        // The bar lies over the content: while it is shown the lines end before it.
        rightPadding: ScrollBar.vertical.visible ? ScrollBar.vertical.width + 4 : 0

        Label {
            id: body
            objectName: "notificationBody"
            width: scroller.availableWidth
            text: content.notification.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignJustify
            font: Theme.bodyMedium
            color: Theme.colorScheme.onSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
