// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The VPP invitations: a raised panel, 390 by 360, 72 below the window's top edge and 20
// from its right edge. It follows every change of the shared invitations while it is open:
// the notice and the rows (pending first, then retired, each in name order), or the empty
// state. Its close icon, Escape and a click outside close it.
FocusScope {
    id: dialog
    objectName: "vppUserDialog"

    property Route route: null
    property alias invites: controller.invites

    readonly property bool bare: true
    readonly property real dialogTop: 72
    readonly property real dialogRight: 20
    // At least one pending or retired organization.
    readonly property bool hasRows: controller.invites !== null && !controller.invites.isEmpty

    implicitWidth: 390
    implicitHeight: 360
    Accessible.role: Accessible.Dialog
    Accessible.name: Translate.organizationsTitle

    VppUserDialogState {
        id: controller
    }

    function close() {
        if (dialog.route && dialog.route.active)
            Navigator.removeRoute(dialog.route)
    }

    ElevatedBox {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "vppDialogTitle"
                    Layout.fillWidth: true
                    text: Translate.organizationsTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMediumSize
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                IconButton {
                    objectName: "vppDialogClose"
                    size: 32
                    iconSize: 24
                    iconSource: "qrc:/assets/icons/close.svg"
                    focus: true
                    accessibleName: qsTranslate("QPlatformTheme", "Close")
                    onClicked: dialog.close()
                }
            }

            Label {
                objectName: "vppLicenceNotice"
                visible: dialog.hasRows
                Layout.fillWidth: true
                text: Translate.vppLicenceNotice
                wrapMode: Text.Wrap
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
            }

            Rectangle {
                visible: dialog.hasRows
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.colorScheme.secondary
            }

            ScrollView {
                id: scroller
                objectName: "vppDialogList"
                visible: dialog.hasRows
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                clip: true

                ColumnLayout {
                    width: scroller.availableWidth
                    spacing: 4

                    Repeater {
                        model: controller.invites ? controller.invites.organizations : []
                        delegate: DesktopVppUserItem {
                            required property var modelData
                            objectName: "vppPendingRow"
                            Layout.fillWidth: true
                            organizationName: modelData.organizationName
                            inviteUrl: modelData.inviteUrl
                            onClicked: controller.join(inviteUrl)
                        }
                    }
                    Repeater {
                        model: controller.invites ? controller.invites.retiredOrganizations : []
                        delegate: DesktopVppUserItemRetired {
                            required property var modelData
                            objectName: "vppRetiredRow"
                            Layout.fillWidth: true
                            organizationName: modelData.organizationName
                        }
                    }
                }
            }

            DesktopVppUserDialogEmpty {
                visible: !dialog.hasRows
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
