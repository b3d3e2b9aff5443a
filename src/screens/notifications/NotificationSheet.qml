// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// A user notification in full as a bottom sheet (phone layout), top corners rounded; a tap
// outside does not close it, nor does a drag.
FocusScope {
    id: sheet
    objectName: "notificationSheet"

    property Route route: null
    property notificationModel notification
    readonly property bool bottomSheet: true
    readonly property bool bare: true
    readonly property bool closesOnEscape: true

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: sheet.notification.title

    NotificationDialogState {
        id: controller
        notification: sheet.notification
        route: sheet.route
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.bottomSheetBackground
        radius: 8
        // Square at the bottom edge.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 8
            color: parent.color
        }
    }

    NotificationSheetContent {
        id: content
        anchors.fill: parent
        notification: sheet.notification
        actions: controller.actions
        onActionTriggered: kind => controller.trigger(kind)
    }
}
