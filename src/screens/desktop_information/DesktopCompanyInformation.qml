// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The organization that manages the device: its name, address, phone and e-mail links, or
// "No company information available".
BorderedBox {
    id: section
    objectName: "companySection"

    property bool isEmpty: true
    property string nameLine
    property string address
    property string phone
    property string email

    signal phoneActivated(string phone)
    signal emailActivated(string email)

    Item {
        implicitWidth: column.implicitWidth + 32
        implicitHeight: column.implicitHeight + 32

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            DesktopHeaderWithIcon {
                Layout.fillWidth: true
                icon: "qrc:/assets/icons/enterprise.svg"
                title: Translate.companyInformationTitle
            }
            Text {
                objectName: "noCompanyInformation"
                visible: section.isEmpty
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Translate.noCompanyInformation
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ColumnGrid {
                visible: !section.isEmpty
                Layout.fillWidth: true
                count: 2
                columns: 2
                expandCells: true
                equalHeightRows: true
                rowSpacing: 16
                columnSpacing: 16
                cell: Component {
                    Loader {
                        required property int modelData
                        sourceComponent: modelData === 0 ? nameAndAddress : links
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: nameAndAddress
        ColumnLayout {
            spacing: 4
            Text {
                objectName: "companyName"
                Layout.fillWidth: true
                text: section.nameLine
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMediumSize
                font.bold: true
                color: Theme.customColors.textDark
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            OverflowingText {
                objectName: "companyAddress"
                Layout.fillWidth: true
                text: section.address
                maximumLineCount: 6
                limitHeight: true
                color: Theme.customColors.textDark
            }
            Item { Layout.fillHeight: true }
        }
    }

    Component {
        id: links
        ColumnLayout {
            spacing: 4
            LinkRowItem {
                objectName: "companyPhone"
                maximumWidth: parent ? parent.width : Infinity
                text: section.phone
                iconSource: "qrc:/assets/icons/phone.svg"
                onActivated: (text) => section.phoneActivated(text)
            }
            LinkRowItem {
                objectName: "companyEmail"
                maximumWidth: parent ? parent.width : Infinity
                text: section.email
                iconSource: "qrc:/assets/icons/email.svg"
                onActivated: (text) => section.emailActivated(text)
            }
            Item { Layout.fillHeight: true }
        }
    }
}
