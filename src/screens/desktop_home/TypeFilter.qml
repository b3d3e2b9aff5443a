// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The type drop-down: "All Types", then the types present in the catalog in menu order
// (apps, books, profiles, updates), each with its icon. It shows the type filter's value;
// the all entry clears the filter.
FilterDropDown {
    id: filter
    objectName: "typeFilter"

    property DesktopHomeScreenState homeState: null

    // The options with their labels in the current language.
    model: (homeState ? homeState.typeFilterOptions : []).map(option => ({
        label: Translate.texts.wording(option.label), icon: option.icon, type: option.type
    }))
    // Read from the model, so that a new model (also one in another language) is followed.
    currentIndex: {
        const options = filter.model
        const wanted = homeState ? homeState.typeFilter : 0
        for (let i = 0; i < options.length; ++i) {
            if (options[i].type === wanted)
                return i
        }
        return 0
    }
    onActivated: function(index) {
        if (homeState && index >= 0 && index < model.length)
            homeState.setTypeFilter(model[index].type)
    }
}
