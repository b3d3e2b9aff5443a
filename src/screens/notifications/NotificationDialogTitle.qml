// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The head of a notification dialog: the notification icon, the title (at most two lines,
// cut with an ellipsis and shown whole as a tooltip when cut) and the close icon.
Item {
    id: head

    property string title
    signal closeRequested()

    // Laid out with anchors, so the title's height follows the width it is given.
    implicitHeight: Math.max(titleText.implicitHeight, closeIcon.implicitHeight)

    KioskIcon {
        id: icon
        objectName: "notificationIcon"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 2
        source: "qrc:/assets/icons/notification.svg"
        size: 24
        color: Theme.primaryText
    }

    OverflowingText {
        id: titleText
        objectName: "notificationTitle"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: closeIcon.left
        anchors.rightMargin: 12
        anchors.top: parent.top
        text: head.title
        maximumLineCount: 2
        limitHeight: true
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.DemiBold
        color: Theme.colorScheme.onSurface
    }

    IconButton {
        id: closeIcon
        objectName: "notification-modal-cross-icon"
        anchors.right: parent.right
        anchors.top: parent.top
        size: 32
        iconSize: 24
        iconSource: "qrc:/assets/icons/close.svg"
        accessibleName: Translate.closeNotification
        onClicked: head.closeRequested()
    }
}
