// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Says which link is missing; closes with "OK", a click outside, or by itself once both
// links are back. A focus scope, so the focus the dialog takes on opening lands on "OK".
FocusScope {
    id: modal
    objectName: "connectionErrorModal"
    property Route route: null

    Accessible.role: Accessible.Dialog
    Accessible.name: Translate.connectionErrorTitle
    Accessible.description: Translate.texts.wording(state.message)

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    ConnectionErrorModalState {
        id: state
        route: modal.route
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 16

        RowLayout {
            spacing: 12
            KioskIcon {
                source: "qrc:/assets/icons/warning--alt.svg"
                color: Theme.customColors.warningIcon
                size: 28
            }
            Label {
                objectName: "connectionErrorTitle"
                Layout.fillWidth: true
                text: Translate.connectionErrorTitle
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLargeSize
                font.bold: true
                wrapMode: Text.Wrap
            }
        }

        Label {
            objectName: "connectionErrorMessage"
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            text: Translate.texts.wording(state.message)
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            wrapMode: Text.Wrap
        }

        TextButton {
            objectName: "connectionErrorOk"
            Layout.alignment: Qt.AlignRight
            text: "OK"
            focus: true
            onClicked: Navigator.removeRoute(modal.route)
        }
    }
}
