// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Layouts

// The right end of the details top bar: the loaded fileset's action group without the menu,
// with its own Reinstall and Go to App Store buttons; nothing while there are no details.
// A request refused because the device is locked or missing returns to the home screen.
RowLayout {
    id: slot

    property var fileset
    property bool hasFileset: false

    spacing: 12

    Loader {
        active: slot.hasFileset
        visible: active
        sourceComponent: Component {
            FilesetActions {
                fileset: slot.fileset
                showIcons: true
                compact: false
                showSplitActions: false
                showDetailsButtons: true
                onDeviceLocked: Navigator.redirectToHomeScreen()
            }
        }
    }
}
