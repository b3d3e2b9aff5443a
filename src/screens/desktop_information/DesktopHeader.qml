// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The title area of the information screen's top bar: the Verify button at the right end
// once the screen has loaded without failure, nothing otherwise. A button shown again
// (after loading or a failure) starts anew.
Item {
    id: header
    objectName: "desktopHeader"

    property bool loading: true
    property bool hasError: false
    property Route route: null

    implicitHeight: 40
    implicitWidth: buttonLoader.implicitWidth

    Loader {
        id: buttonLoader
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: !header.loading && !header.hasError
        sourceComponent: VerifyButton {
            route: header.route
        }
    }
}
