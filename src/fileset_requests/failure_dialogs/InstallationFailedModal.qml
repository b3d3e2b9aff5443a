// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The dialog for an installation that failed for a reason the user should read (App Store
// and enrolment errors). Opened by ResultReporter through the navigator:
//
//   Navigator.showDialog(url, { fileset: handle, retryAction: callback })
//
// `fileset` is a FilesetHandle; `retryAction` (a FilesetCallback, optional) runs on "Try
// Again", which is offered only for the statuses worth retrying. Closes with false (close
// icon, Cancel) or true (Try Again); a click outside or Escape closes it without a value.
FocusScope {
    id: modal
    objectName: "installationFailedModal"

    property Route route: null
    property FilesetHandle fileset: null
    property FilesetCallback retryAction: null

    Accessible.role: Accessible.Dialog
    Accessible.name: Translate.installationFailedTitle
    Accessible.description: Translate.texts.wording(failure.installationFailedPlainText)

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
            objectName: "installationFailedClose"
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
                source: "qrc:/assets/icons/warning--alt.svg"
                color: Theme.colorScheme.error
                size: 28
                Accessible.ignored: true
            }
            Label {
                objectName: "installationFailedTitle"
                Layout.fillWidth: true
                text: Translate.installationFailedTitle
                font: Theme.titleLarge
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        InstallationFailedModalContent {
            Layout.topMargin: 16
            Layout.fillWidth: true
            failure: failure
        }

        RowLayout {
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignRight
            spacing: 8

            // For the help desk: the failure as plain text on the clipboard.
            TextButton {
                objectName: "installationFailedCopyDetails"
                text: Translate.copyDetailsButton
                onClicked: failure.copyDetails()
            }
            OutlinedButton {
                objectName: "installationFailedCancel"
                text: Translate.cancelButton
                focus: true
                onClicked: modal.close(false)
            }
            RaisedButton {
                objectName: "installationFailedTryAgain"
                visible: failure.offersRetry
                text: Translate.tryAgainButton
                onClicked: {
                    if (modal.retryAction)
                        modal.retryAction.run(modal.fileset)
                    modal.close(true)
                }
            }
        }
    }
}
