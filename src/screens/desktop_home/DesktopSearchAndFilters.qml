// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The search field and the type and status filters, each 167 wide, 8 apart.
RowLayout {
    id: filters
    objectName: "desktopSearchAndFilters"

    property DesktopHomeScreenState homeState: null

    function focusSearch() { search.focusField() }

    spacing: 8

    SearchAndFilterContainer {
        SearchField {
            id: search
            anchors.fill: parent
            homeState: filters.homeState
        }
    }
    SearchAndFilterContainer {
        TypeFilter {
            anchors.fill: parent
            homeState: filters.homeState
        }
    }
    SearchAndFilterContainer {
        StatusFilter {
            anchors.fill: parent
            homeState: filters.homeState
        }
    }
}
