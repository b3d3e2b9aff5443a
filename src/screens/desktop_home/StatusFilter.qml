// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The status drop-down: all statuses, installed, not installed. It keeps its own choice
// ("All Statuses" at first) and sets the status filter to it.
FilterDropDown {
    id: filter
    objectName: "statusFilter"

    property DesktopHomeScreenState homeState: null

    // Values as the home screen takes them: -1 none, 0 installed, 1 not installed.
    model: [
        { label: Translate.allStatuses, value: -1 },
        { label: Translate.installedStatus, value: 0 },
        { label: Translate.statusNotInstalled, value: 1 }
    ]
    // Its own choice, kept while it exists (also across a change of language).
    property int chosen: 0
    currentIndex: chosen
    onActivated: function(index) {
        chosen = index
        if (homeState)
            homeState.setStatusFilter(model[index].value)
    }
}
