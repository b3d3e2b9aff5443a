// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The navigation stack as the user sees it: pages in a StackView, dialogs in the modal
// layer above them, and the message area at the bottom.
Rectangle {
    id: frame
    objectName: "appFrame"
    color: Theme.pageBackground

    StackView {
        id: pages
        objectName: "pageStack"
        anchors.fill: parent
        focus: true

        function routeProperties(route) {
            const properties = Object.assign({}, route.properties)
            properties.route = route
            return properties
        }

        function showRoute(route) {
            const content = route.component ? route.component : route.source
            const item = pages.push(content, routeProperties(route))
            route.item = item
            if (item)
                item.forceActiveFocus()
        }

        function showHome() {
            pages.clear(StackView.Immediate)
            const home = Navigator.homeRoute
            if (!home)
                return
            const content = home.component ? home.component : home.source
            home.item = pages.push(content, routeProperties(home), StackView.Immediate)
        }

        Component.onCompleted: showHome()

        Connections {
            target: Navigator
            function onHomeRouteChanged() { pages.showHome() }
            function onPagePushed(route) { pages.showRoute(route) }
            function onPagesRemoved(topPage) {
                if (topPage && topPage.item) {
                    pages.pop(topPage.item)
                    topPage.item.forceActiveFocus()
                }
            }
        }
    }

    ModalLayer {
        anchors.fill: parent
    }

    SnackBarHost {
        anchors.fill: parent
    }
}
