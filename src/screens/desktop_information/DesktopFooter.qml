// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The reporting notice and the link to the maker's privacy policy.
BorderedBox {
    id: footer
    objectName: "desktopFooter"

    signal linkTapped()

    Item {
        implicitWidth: row.implicitWidth + 32
        implicitHeight: row.implicitHeight + 32

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 24

            Text {
                objectName: "footerNotice"
                Layout.fillWidth: true
                text: Translate.footerNotice
                font: Theme.bodyMedium
                color: Theme.customColors.textDark
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            LinkButton {
                id: privacyLink
                objectName: "privacyPolicyLink"
                text: Translate.privacyPolicy
                activeFocusOnTab: true
                padding: 2
                Accessible.role: Accessible.Link
                Accessible.name: text
                Keys.onReturnPressed: privacyLink.clicked()
                Keys.onEnterPressed: privacyLink.clicked()
                onClicked: footer.linkTapped()

                contentItem: Row {
                    spacing: 8
                    KioskIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/assets/icons/license.svg"
                        color: Theme.primaryText
                        size: 20
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: privacyLink.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMediumSize
                        font.underline: true
                        color: Theme.primaryText
                        Accessible.ignored: true
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    FocusRing {
                        shown: privacyLink.visualFocus
                        controlRadius: 4
                    }
                }
            }
        }
    }
}
