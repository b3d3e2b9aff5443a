// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The left-hand area: the category tree (a progress indicator while a fetch runs; only
// "All Categories" after a failed one) and, below a 1-wide border, the "Device Info" row
// that opens the information screen.
Item {
    id: sidebar
    objectName: "desktopHomeSidebar"

    property DesktopHomeScreenState homeState: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                // Progress is drawn in the brand colour (the style would draw it grey).
                palette.dark: Theme.progressIndicator
                objectName: "sidebarProgress"
                anchors.centerIn: parent
                running: sidebar.homeState ? sidebar.homeState.isLoading : false
                visible: running
            }

            DesktopCategoriesList {
                anchors.fill: parent
                visible: !(sidebar.homeState && sidebar.homeState.isLoading)
                homeState: sidebar.homeState
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.colorScheme.tertiary
        }

        ItemDelegate {
            id: deviceInfo
            objectName: "deviceInfoRow"
            Layout.fillWidth: true
            implicitHeight: 56
            activeFocusOnTab: true
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            leftPadding: 16
            Accessible.role: Accessible.Button
            Accessible.name: Translate.deviceInfo
            onClicked: if (sidebar.homeState) sidebar.homeState.pushDesktopInformationScreen()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            contentItem: RowLayout {
                spacing: 8
                KioskIcon {
                    // Decorative: the row's text names it.
                    objectName: "information-button"
                    size: 24
                    source: "qrc:/assets/icons/information.svg"
                    color: Theme.primaryText
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: Translate.deviceInfo
                    font: Theme.bodyLarge
                    color: Theme.customColors.textDark
                    elide: Text.ElideRight
                }
            }
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    color: Theme.colorScheme.primary
                    opacity: deviceInfo.down ? 0.12 : (deviceInfo.hovered ? 0.04 : 0)
                }
                // Inside the row: the sidebar's edges are the window's.
                FocusRing {
                    anchors.margins: 2
                    shown: deviceInfo.visualFocus
                }
            }
        }
    }
}
