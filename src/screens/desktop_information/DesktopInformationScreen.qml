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
        id: state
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
                        loading: state.loading
                        hasError: state.failed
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
            visible: state.showConnectionBanner
            status: state.bannerStatus
        }

        // Body.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FailedToLoadData {
                anchors.fill: parent
                visible: state.failed
            }

            BusyIndicator {
                objectName: "informationLoading"
                anchors.centerIn: parent
                visible: !state.failed && state.loading
                running: visible
                Accessible.role: Accessible.Animation
            }

            Flickable {
                id: scroller
                objectName: "informationScroller"
                anchors.fill: parent
                visible: !state.failed && !state.loading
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
                        onLinkTapped: state.openPrivacyPolicy()
                    }

                    RowLayout {
                        objectName: "versionLine"
                        Layout.fillWidth: true
                        spacing: 16

                        Text {
                            objectName: "appVersion"
                            text: state.appVersionText
                            font: Theme.bodySmall
                            color: Theme.customColors.textDark
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Text {
                            objectName: "buildNumber"
                            text: state.buildNumberText
                            font: Theme.bodySmall
                            color: Theme.customColors.textDark
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "rightsNotice"
                            text: state.rightsNotice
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
            rows: state.deviceRows
        }
    }
    Component {
        id: serverTable
        DesktopInformationTable {
            objectName: "serverTable"
            icon: "qrc:/assets/icons/bare-metal-server.svg"
            title: Translate.serverInformation
            rows: state.serverRows
        }
    }
    Component {
        id: companySection
        DesktopCompanyInformation {
            isEmpty: state.companyIsEmpty
            nameLine: state.companyNameLine
            address: state.companyAddress
            phone: state.companyPhone
            email: state.companyEmail
            onPhoneActivated: (phone) => state.openPhone(phone)
            onEmailActivated: (email) => state.openEmail(email)
        }
    }
    Component {
        id: boostersSection
        DesktopBoosters {
            lines: state.boosterLines
        }
    }
}
