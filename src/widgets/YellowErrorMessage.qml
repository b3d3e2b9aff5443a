// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// A warning on a pale yellow box: the warning icon (16 wide, warning colour), a gap of 8 and
// the text filling the rest of the width; a 1-wide border, corners of radius 8, padding 8.
//
//   YellowErrorMessage { width: 400; text: Translate.serverConnectionFailed }
Rectangle {
    id: box

    property string text

    color: Theme.customColors.warningBackground
    border.width: 1
    border.color: Theme.customColors.warningBorder
    radius: 8
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        KioskIcon {
            Layout.alignment: Qt.AlignTop
            source: "qrc:/assets/icons/warning--alt.svg"
            color: Theme.customColors.warningIcon
            size: 16
        }
        Text {
            objectName: "yellowErrorMessageText"
            Layout.fillWidth: true
            text: box.text
            textFormat: Text.PlainText
            font: Theme.bodyMedium
            color: Theme.customColors.textDark
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
