// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The Verify Device button: asks the daemon to verify the device (behind the connection
// check) and shows how far the request got; enabled only until it is sent.
RaisedButton {
    id: button
    objectName: "verifyButton"

    // The route of the page that shows the button.
    property Route route: null

    text: Translate.texts.wording(verify.text)
    enabled: verify.enabled
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    onClicked: verify.press()

    VerifyButtonState {
        id: verify
        route: button.route
    }
}
