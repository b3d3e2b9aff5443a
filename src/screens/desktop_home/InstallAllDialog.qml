// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks before Install All. Opened by InstallAllState (showConfirmInstallAll) with
// { category, titles }: the titles of the filesets to install, shown as plain text, the
// list scrolling past eight. Cancel closes it with false; Install All closes it with true,
// through the connection check. A click outside or Escape closes it without a value.
FocusScope {
    id: dialog
    objectName: "installAllDialog"

    property Route route: null
    property string category
    property var titles: []

    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 16

        Label {
            id: heading
            objectName: "installAllDialogTitle"
            Layout.fillWidth: true
            Layout.minimumWidth: 480
            Layout.maximumWidth: 560
            text: Translate.texts.installAllDialogTitle(dialog.category)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLargeSize
            font.weight: Font.Bold
            color: Theme.customColors.textDark
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            id: titleList
            objectName: "installAllDialogList"
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            readonly property int rowHeight: 28
            Layout.preferredHeight: Math.min(count, 8) * rowHeight
            clip: true
            interactive: count > 8
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.titles
            Accessible.role: Accessible.List
            ScrollBar.vertical: ScrollBar {
                policy: titleList.count > 8 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            delegate: Label {
                required property string modelData
                width: titleList.width - 16
                height: titleList.rowHeight
                verticalAlignment: Text.AlignVCenter
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.bodyLarge
                color: Theme.colorScheme.onSurface
                Accessible.role: Accessible.ListItem
                Accessible.name: text
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            OutlinedButton {
                objectName: "installAllDialogCancel"
                text: Translate.cancelButton
                focus: true
                onClicked: Navigator.removeRoute(dialog.route, false)
            }
            RaisedButton {
                objectName: "installAllDialogConfirm"
                text: Translate.installAll
                onClicked: ConnectionCheck.checkConnection(function() {
                    Navigator.removeRoute(dialog.route, true)
                })
            }
        }
    }
}
