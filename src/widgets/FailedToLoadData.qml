// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// What a screen shows when its data could not be loaded: the data-error icon, "Failed to
// load data" and, unless only the kiosk's link to the daemon is down, a hint about the
// server connection. Centred, 68 in from the sides; reads the connection status itself.
//
//   FailedToLoadData { anchors.fill: parent }
Item {
    id: root
    objectName: "failedToLoadData"

    implicitWidth: column.implicitWidth + 136
    implicitHeight: column.implicitHeight

    DaemonConnectionStatus {
        id: link
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.max(0, root.width - 136)
        spacing: 0

        KioskIcon {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/icons/data--error.svg"
            color: "black"
            size: 48
            Accessible.ignored: true
        }
        Text {
            objectName: "failedToLoadDataTitle"
            Layout.topMargin: 24
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translate.failedToLoadData
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "failedToLoadDataHint"
            visible: !link.notConnectedToTessd
            Layout.topMargin: 16
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Translate.serverConnectionFailedShort + "\n" + Translate.checkConnectionOrContactAdmin
            color: Theme.customColors.textDark
            font: Theme.bodyMedium
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
