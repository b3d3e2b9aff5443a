// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// A user notification in full, as a modal dialog: a click outside does not close it,
// Escape does (as its close icon does). It takes the focus; Tab goes through the close icon
// and the buttons.
FocusScope {
    id: dialog
    objectName: "notificationDialog"

    property Route route: null
    property notificationModel notification
    readonly property bool closesOnEscape: true

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: dialog.notification.title

    NotificationDialogState {
        id: controller
        notification: dialog.notification
        route: dialog.route
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 24

        NotificationDialogContent {
            Layout.fillWidth: true
            Layout.fillHeight: true
            notification: dialog.notification
            onCloseRequested: controller.close()
        }

        Row {
            objectName: "notificationActions"
            Layout.alignment: controller.actionsAlignment === Qt.AlignRight ? Qt.AlignRight : Qt.AlignHCenter
            spacing: 8

            Repeater {
                model: controller.actions
                delegate: NotificationDialogButton {
                    required property var modelData
                    required property int index
                    objectName: "notificationAction_" + modelData.kind
                    text: Translate.texts.wording(modelData.label)
                    primary: modelData.primary
                    focus: index === 0
                    onClicked: controller.trigger(modelData.kind)
                }
            }
        }
    }
}
