// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A user notification in full for the phone layout, padded 20, its buttons as wide as the
// sheet: the icon and the close icon, the title (two lines at most), the author, the body
// (scrolling), then the primary button (the link's label and address, or "OK" closing the
// sheet) and, with a link, a "Close" text button.
ColumnLayout {
    id: content

    property notificationModel notification
    property var actions: []
    signal actionTriggered(string kind)

    readonly property var primaryAction: actions.length > 0 ? actions[actions.length - 1] : null

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        KioskIcon {
            source: "qrc:/assets/icons/notification.svg"
            size: 24
            color: Theme.primaryText
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "notification-modal-cross-icon"
            size: 40
            iconSize: 32
            iconSource: "qrc:/assets/icons/close.svg"
            accessibleName: Translate.closeNotification
            onClicked: content.actionTriggered("close")
        }
    }

    Label {
        objectName: "notificationSheetTitle"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: content.notification.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLargeSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Label {
        objectName: "notificationSheetAuthor"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: content.notification.author
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMediumSize
        font.italic: true
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    ScrollView {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.preferredHeight: body.implicitHeight
        contentWidth: availableWidth
        clip: true
        // The bar lies over the content: while it is shown the lines end before it.
        rightPadding: ScrollBar.vertical.visible ? ScrollBar.vertical.width + 4 : 0
        // Clamped at the ends.
        ScrollBar.vertical.policy: ScrollBar.AsNeeded
        Component.onCompleted: contentItem.boundsBehavior = Flickable.StopAtBounds

        Label {
            id: body
            objectName: "notificationSheetBody"
            width: scroller.availableWidth
            text: content.notification.body
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
        }
    }

    NotificationDialogButton {
        objectName: "notificationSheetPrimary"
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: content.notification.hasLink ? 0 : 20
        primary: true
        focus: true
        text: content.primaryAction ? Translate.texts.wording(content.primaryAction.label) : ""
        onClicked: content.actionTriggered(content.primaryAction ? content.primaryAction.kind : "close")
    }

    TextButton {
        objectName: "notificationSheetCloseText"
        visible: content.notification.hasLink
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: 20
        text: Translate.closeButton
        font.weight: Font.DemiBold
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Text {
            text: parent.text
            textFormat: Text.PlainText
            font: parent.font
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: content.actionTriggered("close")
    }
}
