// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One fileset's details page: the top bar (Back; once loaded, the fileset's actions), the
// connection banner, and the body (loading, failed, the details). Escape and Alt+Left go
// back as the button does.
FocusScope {
    id: screen
    objectName: "filesetDetailsScreen"

    // Given by the navigator.
    property Route route: null
    property var filesetRevisionId
    // What the home screen hands over with it (its list entry and title).
    property var fileset
    property string title

    readonly property alias state: detailsState

    function goBack() { Navigator.removeRoute(screen.route) }

    DesktopFilesetDetailsScreenState {
        id: detailsState
        filesetRevisionId: screen.filesetRevisionId !== undefined ? screen.filesetRevisionId : -1
        route: screen.route
    }
    Component.onDestruction: detailsState.dispose()

    // The details are loaded once the first frame is on screen; a window that is not shown
    // draws no frame, so a moment later is taken as that frame.
    Connections {
        id: firstFrame
        target: screen.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            detailsState.onFirstFrame()
        }
    }
    Timer {
        interval: 1000
        running: firstFrame.enabled
        onTriggered: {
            firstFrame.enabled = false
            detailsState.onFirstFrame()
        }
    }

    Keys.onEscapePressed: screen.goBack()
    Shortcut {
        sequences: ["Alt+Left"]
        enabled: screen.visible
        onActivated: screen.goBack()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: topBar
            objectName: "detailsTopBar"
            Layout.fillWidth: true
            implicitHeight: barRow.implicitHeight + 16 + bottomLine.height
            color: Theme.pageBackground

            RowLayout {
                id: barRow
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8; leftMargin: 16; rightMargin: 16 }
                spacing: 16

                Button {
                    id: backButton
                    objectName: "backButton"
                    flat: true
                    focus: true
                    activeFocusOnTab: true
                    text: Translate.backButton
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Keys.onReturnPressed: screen.goBack()
                    Keys.onEnterPressed: screen.goBack()
                    onClicked: screen.goBack()
                    leftPadding: 8
                    rightPadding: 12
                    contentItem: RowLayout {
                        spacing: 8
                        KioskIcon {
                            size: 20
                            source: "qrc:/assets/icons/arrow--left.svg"
                            color: Theme.primaryText
                        }
                        Text {
                            text: backButton.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelLargeSize
                            font.weight: Font.Medium
                            color: Theme.primaryText
                        }
                    }
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 20
                        color: Qt.rgba(Theme.colorScheme.primary.r, Theme.colorScheme.primary.g, Theme.colorScheme.primary.b,
                                       backButton.down ? 0.12 : (backButton.hovered || backButton.visualFocus ? 0.08 : 0))
                        FocusRing {
                            shown: backButton.visualFocus
                            controlRadius: 20
                        }
                    }
                }

                Item { Layout.fillWidth: true }

                // The action group of the loaded fileset.
                DetailsActionSlot {
                    objectName: "detailsActions"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    visible: !detailsState.isLoading
                    fileset: detailsState.fileset
                    hasFileset: detailsState.content !== null
                }
            }

            Rectangle {
                id: bottomLine
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.colorScheme.tertiary.a > 0 ? Theme.colorScheme.tertiary : Theme.colorScheme.secondary
            }
        }

        NoConnectionMessage {
            objectName: "detailsBanner"
            Layout.fillWidth: true
            visible: detailsState.bannerVisible
            status: detailsState.bannerStatus
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                // Progress is drawn in the brand colour (the style would draw it grey).
                palette.dark: Theme.progressIndicator
                objectName: "detailsLoading"
                anchors.centerIn: parent
                running: detailsState.isLoading
                visible: running
                Accessible.name: Translate.loadingText
            }

            FailedToLoadData {
                objectName: "detailsFailed"
                anchors.fill: parent
                visible: !detailsState.isLoading && detailsState.failed
            }

            Loader {
                objectName: "detailsBodyLoader"
                anchors.fill: parent
                active: !detailsState.isLoading && !detailsState.failed && detailsState.content !== null
                sourceComponent: Component {
                    FilesetDetails {
                        content: detailsState.content
                        onLinkActivated: (link) => detailsState.openLink(link)
                    }
                }
            }
        }
    }
}
