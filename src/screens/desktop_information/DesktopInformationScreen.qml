// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The information screen: device, server, company and booster information, kept current
// by its controller, with the Verify button in the top bar. Back (or Escape, Alt+Left)
// closes it.
FocusScope {
    id: page
    objectName: "desktopInformationScreen"

    property Route route: null

    function back() {
        if (page.route)
            Navigator.removeRoute(page.route)
    }

    // Keys that reach the page (nothing above it took them, so no dialog is open).
    Keys.onEscapePressed: page.back()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier)) {
            event.accepted = true
            page.back()
        }
    }

    DesktopInformationScreenState {
        id: infoState
        route: page.route
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Top bar.
        BorderedBox {
            objectName: "informationTopBar"
            Layout.fillWidth: true
            sides: [BorderedBox.Bottom]
            backgroundColor: Theme.topBarBackground

            Item {
                implicitHeight: bar.implicitHeight + 16
                RowLayout {
                    id: bar
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 24
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 16

                    BackButton {
                        focus: true
                        onClicked: page.back()
                    }
                    DesktopHeader {
                        Layout.fillWidth: true
                        loading: infoState.loading
                        hasError: infoState.failed
                        route: page.route
                    }
                }
            }
        }

        NoConnectionMessage {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 16
            visible: infoState.showConnectionBanner
            status: infoState.bannerStatus
        }

        // Body.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FailedToLoadData {
                anchors.fill: parent
                visible: infoState.failed
            }

            BusyIndicator {
                // Progress is drawn in the brand colour (the style would draw it grey).
                palette.dark: Theme.progressIndicator
                objectName: "informationLoading"
                anchors.centerIn: parent
                visible: !infoState.failed && infoState.loading
                running: visible
                Accessible.role: Accessible.Animation
            }

            Flickable {
                id: scroller
                objectName: "informationScroller"
                anchors.fill: parent
                visible: !infoState.failed && !infoState.loading
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: width
                contentHeight: content.implicitHeight + 48
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: content
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 24

                    ColumnGrid {
                        objectName: "informationGrid"
                        Layout.fillWidth: true
                        count: 4
                        columns: 2
                        expandCells: true
                        equalHeightRows: true
                        rowSpacing: 24
                        columnSpacing: 24
                        cell: Component {
                            Loader {
                                required property int modelData
                                sourceComponent: [deviceTable, serverTable, companySection, boostersSection][modelData]
                            }
                        }
                    }

                    DesktopFooter {
                        Layout.fillWidth: true
                        onLinkTapped: infoState.openPrivacyPolicy()
                    }

                    RowLayout {
                        objectName: "versionLine"
                        Layout.fillWidth: true
                        spacing: 16

                        Text {
                            objectName: "appVersion"
                            text: Translate.texts.wording(infoState.appVersionText)
                            textFormat: Text.PlainText
                            font: Theme.bodySmall
                            color: Theme.customColors.textDark
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            objectName: "buildNumber"
                            text: Translate.texts.wording(infoState.buildNumberText)
                            textFormat: Text.PlainText
                            font: Theme.bodySmall
                            color: Theme.customColors.textDark
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "rightsNotice"
                            text: Translate.texts.wording(infoState.rightsNotice)
                            textFormat: Text.PlainText
                            font: Theme.bodySmall
                            color: Theme.customColors.textDark
                            horizontalAlignment: Text.AlignRight
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }

    Component {
        id: deviceTable
        DesktopInformationTable {
            objectName: "deviceTable"
            icon: "qrc:/assets/icons/information.svg"
            title: Translate.deviceInformation
            rows: infoState.deviceRows
        }
    }
    Component {
        id: serverTable
        DesktopInformationTable {
            objectName: "serverTable"
            icon: "qrc:/assets/icons/bare-metal-server.svg"
            title: Translate.serverInformation
            rows: infoState.serverRows
        }
    }
    Component {
        id: companySection
        DesktopCompanyInformation {
            isEmpty: infoState.companyIsEmpty
            nameLine: infoState.companyNameLine
            address: infoState.companyAddress
            phone: infoState.companyPhone
            email: infoState.companyEmail
            onPhoneActivated: (phone) => infoState.openPhone(phone)
            onEmailActivated: (email) => infoState.openEmail(email)
        }
    }
    Component {
        id: boostersSection
        DesktopBoosters {
            lines: infoState.boosterLines
        }
    }
}
