// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The icon (128, raised), then title, publisher and the restart notice.
RowLayout {
    id: header
    objectName: "filesetHeader"

    property FilesetDetailsContent content: null

    spacing: 24

    ElevatedBox {
        Layout.alignment: Qt.AlignTop
        padding: 0
        CustomNetworkImage {
            size: 128
            placeholder: "assets/images/app_icon.jpg"
            imageSource: header.content ? header.content.iconSource : ""
            webAddress: header.content ? header.content.iconUrl : ""
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 8

        Text {
            objectName: "detailsTitle"
            Layout.fillWidth: true
            text: header.content ? header.content.title : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLargeSize
            font.weight: 700
            color: Theme.customColors.textDark
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "detailsPublisher"
            Layout.fillWidth: true
            visible: text !== ""
            text: header.content ? header.content.publisher : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLargeSize
            font.weight: Font.Light
            color: Theme.customColors.textDark
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        BorderedBox {
            objectName: "rebootNotice"
            visible: header.content !== null && header.content.rebootNotice !== ""
            Layout.maximumWidth: header.width - 152
            Accessible.role: Accessible.StaticText
            Accessible.name: header.content ? header.content.rebootNotice : ""

            RowLayout {
                x: 8; y: 6
                width: Math.min(implicitWidth, header.width - 168)
                spacing: 8
                KioskIcon {
                    size: 20
                    source: header.content && header.content.rebootIcon !== "" ? "qrc:/" + header.content.rebootIcon : ""
                    color: Theme.customColors.textDark
                }
                Text {
                    Layout.fillWidth: true
                    text: header.content ? header.content.rebootNotice : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMediumSize
                    color: Theme.customColors.textDark
                    wrapMode: Text.Wrap
                }
                Item { implicitWidth: 0; implicitHeight: 6 }
            }
        }
    }
}
