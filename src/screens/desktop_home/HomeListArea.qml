// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The right-hand area: the no-connection banner when the links or the enrolment ask for
// it; while searching in a category, "Results in <category>" with "Search all
// categories"; with a category selected, the Install All button; then the catalog list,
// or the failed-to-load view after a failed fetch.
Item {
    id: area
    objectName: "homeListArea"

    property DesktopHomeScreenState homeState: null

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.leftMargin: 16
        spacing: 16

        NoConnectionMessage {
            objectName: "homeBanner"
            Layout.fillWidth: true
            Layout.rightMargin: 24
            visible: area.homeState ? area.homeState.bannerVisible : false
            status: area.homeState ? area.homeState.bannerStatus : DaemonConnectionStatus.NotConnected
        }

        RowLayout {
            objectName: "listToolbar"
            Layout.fillWidth: true
            Layout.rightMargin: 40
            visible: !(area.homeState && area.homeState.hasApiError)
                     && (resultsHint.text !== "" || installAll.visible)
            spacing: 8

            Label {
                id: resultsHint
                objectName: "resultsHint"
                visible: text !== ""
                text: area.homeState ? Translate.texts.wording(area.homeState.resultsHint) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                Layout.maximumWidth: 480
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMediumSize
                font.weight: Font.Medium
                color: Theme.customColors.textDark
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TextButton {
                objectName: "searchAllCategories"
                visible: resultsHint.visible
                text: Translate.searchAllCategories
                onClicked: area.homeState.searchAllCategories()
            }
            Item {
                Layout.fillWidth: true
            }
            RaisedButton {
                id: installAllButton
                objectName: "installAllButton"
                visible: installAll.visible
                enabled: installAll.enabled
                text: Translate.texts.installAllButton(installAll.count)
                onClicked: installAll.press()
            }
        }

        InstallAllState {
            id: installAll
            filesets: area.homeState ? area.homeState.filesetsModel : null
            categoryName: area.homeState ? area.homeState.selectedCategoryName : ""
            onDeviceLocked: area.homeState.showLockedModal()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FailedToLoadData {
                anchors.fill: parent
                anchors.rightMargin: 16
                visible: area.homeState ? area.homeState.hasApiError : false
            }

            FilesetsList {
                id: list
                anchors.fill: parent
                visible: !(area.homeState && area.homeState.hasApiError)
                filesets: area.homeState ? area.homeState.filesetsModel : null
                isLoading: area.homeState ? area.homeState.isLoading : false
                featured: area.homeState ? area.homeState.featuredModel : null
                sectionStart: area.homeState ? area.homeState.alsoFoundStart : -1
                widenSearchText: resultsHint.text !== "" ? Translate.searchAllCategories : ""
                onFilesetTapped: (index) => area.homeState.pushDetailPageForRow(index)
                onFeaturedTapped: (index) => area.homeState.pushFeaturedDetailPage(index)
                onWidenSearch: area.homeState.searchAllCategories()
                onDeviceLocked: area.homeState.showLockedModal()
            }
        }
    }
}
