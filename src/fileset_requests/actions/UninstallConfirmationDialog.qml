// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks before an uninstallation. Opened by FilesetActionsState (showConfirmUninstallation)
// with { title }. Cancel closes it with false; Uninstall closes it with true, but only
// through the connection check: while a link is down the connection-error dialog opens
// above this one, which stays open. A click outside or Escape closes it without a value.
FocusScope {
    id: dialog
    objectName: "uninstallConfirmationDialog"

    property Route route: null
    property string title

    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text
    Accessible.description: content.text

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 16

        Label {
            id: heading
            objectName: "uninstallDialogTitle"
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            text: Translate.texts.uninstallDialogTitle(dialog.title)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLargeSize
            font.weight: Font.Bold
            color: Theme.customColors.textDark
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Label {
            id: content
            objectName: "uninstallDialogContent"
            Layout.fillWidth: true
            Layout.minimumWidth: 480
            Layout.maximumWidth: 560
            text: Translate.texts.uninstallDialogContent(dialog.title)
            textFormat: Text.PlainText
            font: Theme.bodyLarge
            color: Theme.colorScheme.onSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            OutlinedButton {
                objectName: "uninstallDialogCancel"
                text: Translate.cancelButton
                // Focus starts on the harmless choice.
                focus: true
                onClicked: Navigator.removeRoute(dialog.route, false)
            }
            OutlinedButton {
                objectName: "uninstallDialogConfirm"
                text: Translate.uninstallButton
                outline: Theme.colorScheme.error
                onClicked: ConnectionCheck.checkConnection(function() {
                    Navigator.removeRoute(dialog.route, true)
                })
            }
        }
    }
}
