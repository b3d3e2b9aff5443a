// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The home screen's top bar, one row: the logo, "Items:" with the count of filesets shown
// ("-" while loading) and, right-aligned, the search field and the two filters, and on
// macOS the VPP invitations button. Below it a 2-wide border. A window too narrow for the
// row lets it scroll sideways.
Rectangle {
    id: bar
    objectName: "desktopTopBar"

    property DesktopHomeScreenState homeState: null
    property var uiSettings

    function focusSearch() { filters.focusSearch() }

    implicitHeight: row.implicitHeight + 16 + border.height
    color: Theme.pageBackground

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: border.top }
        contentWidth: Math.max(width, row.implicitWidth + 32)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        ScrollBar.horizontal: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        RowLayout {
            id: row
            x: 16
            width: scroller.contentWidth - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Logo {
                Layout.preferredHeight: 42
                Layout.maximumWidth: 231
                Layout.preferredWidth: implicitWidth
                uiSettings: bar.uiSettings
            }

            RowLayout {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter

                Label {
                    objectName: "itemsLabel"
                    text: Translate.itemsLabel
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMediumSize
                    font.weight: Font.Medium
                    color: Theme.customColors.textDark
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Label {
                    objectName: "itemsCount"
                    text: !bar.homeState || bar.homeState.isLoading ? "-" : Translate.texts.wording(bar.homeState.itemCountText)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMediumSize
                    font.bold: true
                    color: Theme.primaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Translate.itemsLabel + " " + text
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }

            DesktopSearchAndFilters {
                id: filters
                Layout.alignment: Qt.AlignVCenter
                homeState: bar.homeState
            }

            // macOS only; elsewhere it is not there and takes no room.
            VppUserDialogButton {
                Layout.alignment: Qt.AlignVCenter
                // 8 to the right of the filters.
                Layout.leftMargin: 8 - row.spacing
            }
        }
    }

    Rectangle {
        id: border
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: Theme.colorScheme.tertiary
    }
}
