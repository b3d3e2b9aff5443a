// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The top bar's button for the VPP invitations (macOS only: elsewhere it is not there): a
// 40 by 40 bordered box with the organizations icon, and a red dot while invitations are
// pending. A click (or Enter, or Space) opens the invitations dialog near the window's top
// right corner, without darkening the screen; the focus comes back here when it closes.
AbstractButton {
    id: button

    // The shared invitations; from the services unless given.
    property alias invites: controller.invites
    readonly property bool pendingInvitations: controller.invites !== null && controller.invites.hasPendingInvitations

    visible: TargetPlatform.isMacOS
    enabled: visible
    activeFocusOnTab: visible
    focusPolicy: Qt.StrongFocus
    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    Accessible.role: Accessible.Button
    objectName: "openVppUserDialog"
    // What it opens: the dialog's own title.
    Accessible.name: Translate.organizationsTitle
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    VppUserDialogState {
        id: controller
    }

    background: BorderedBox {
        backgroundColor: button.hovered ? Qt.rgba(0, 0, 0, 0.04) : "transparent"
        FocusRing {
            shown: button.visualFocus
            controlRadius: 8
        }
    }

    contentItem: Item {
        KioskIcon {
            anchors.centerIn: parent
            source: "qrc:/assets/icons/events--alt.svg"
            size: 24
            color: Theme.customColors.textDark
        }
        Rectangle {
            objectName: "vppRedDot"
            visible: button.pendingInvitations
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 4
            anchors.rightMargin: 4
            width: 8
            height: 8
            radius: 4
            color: Theme.customColors.alert
        }
    }

    onClicked: {
        const route = Navigator.showDialog(Qt.resolvedUrl("DesktopVppUserDialog.qml"), { "invites": controller.invites }, "",
                                           true, false)
        if (route)
            route.popped.connect(function() {
                if (button && button.visible)
                    button.forceActiveFocus()
            })
    }
}
