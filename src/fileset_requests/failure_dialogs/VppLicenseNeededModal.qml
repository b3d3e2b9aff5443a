// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The dialog for an App Store installation that needs the user in a VPP organization (no
// VPP user, user not associated, user retired). Opened by ResultReporter through the
// navigator with { fileset: handle }. Closes with false (close icon, Cancel); a click
// outside or Escape closes it without a value. It offers no further action.
FocusScope {
    id: modal
    objectName: "vppLicenseNeededModal"

    property Route route: null
    property FilesetHandle fileset: null

    Accessible.role: Accessible.Dialog
    Accessible.name: Translate.texts.wording(failure.errorTitle)
    Accessible.description: Translate.texts.wording(failure.vppLicensePlainText)

    function close(result) {
        Navigator.removeRoute(modal.route, result)
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    InstallationFailureState {
        id: failure
        fileset: modal.fileset
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 0

        IconButton {
            objectName: "vppLicenseNeededClose"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -12
            Layout.rightMargin: -12
            iconSource: "qrc:/assets/icons/close.svg"
            size: 32
            accessibleName: qsTranslate("QPlatformTheme", "Close")
            onClicked: modal.close(false)
        }

        RowLayout {
            spacing: 12
            KioskIcon {
                source: "qrc:/assets/icons/events--alt.svg"
                size: 28
                Accessible.ignored: true
            }
            Label {
                objectName: "vppLicenseNeededTitle"
                Layout.fillWidth: true
                text: Translate.texts.wording(failure.errorTitle)
                textFormat: Text.PlainText
                font: Theme.titleLarge
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.topMargin: 16
            Layout.fillWidth: true
            Layout.maximumWidth: 432
            spacing: 16

            CustomNetworkImage {
                objectName: "vppLicenseNeededIcon"
                Layout.alignment: Qt.AlignTop
                size: 32
                placeholder: "assets/images/app_icon.jpg"
                imageSource: failure.iconSource
                webAddress: failure.iconUrl
            }
            Text {
                objectName: "vppLicenseNeededText"
                Layout.fillWidth: true
                // The row is at most 432 wide (icon and gap take 48).
            Layout.preferredWidth: Math.min(implicitWidth, 432 - 48)
                Layout.alignment: Qt.AlignTop
                textFormat: Text.StyledText
                text: Translate.texts.wording(failure.vppLicenseText)
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: Translate.texts.wording(failure.vppLicensePlainText)
            }
        }

        RowLayout {
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignRight
            spacing: 8

            // For the help desk: the failure as plain text on the clipboard.
            TextButton {
                objectName: "vppLicenseNeededCopyDetails"
                text: Translate.copyDetailsButton
                onClicked: failure.copyDetails()
            }
            OutlinedButton {
                objectName: "vppLicenseNeededCancel"
                text: Translate.cancelButton
                focus: true
                onClicked: modal.close(false)
            }
        }
    }
}
