// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// No pending and no retired organizations: an icon and two centred lines, 200 wide,
// centred in the room it is given.
Item {
    id: empty
    objectName: "vppDialogEmpty"

    ColumnLayout {
        anchors.centerIn: parent
        width: 200
        spacing: 8

        KioskIcon {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/icons/table-of-contents.svg"
            size: 48
            color: Theme.customColors.textDark
            // Decorative: the text below says it.
            objectName: "noVppInvitationsIcon"
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: Translate.noPendingInvitations
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMediumSize
            font.weight: Font.DemiBold
        }
        Label {
            Layout.fillWidth: true
            text: Translate.noPendingInvitationsDetail
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
        }
    }
}
