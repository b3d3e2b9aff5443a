// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick

// The connection banner: the client text when the kiosk's link to the daemon is down, the
// server text for any other status.
//
//   DaemonConnectionStatus { id: link }
//   NoConnectionMessage { width: parent.width; status: link.status; visible: !link.connected }
YellowErrorMessage {
    property int status: DaemonConnectionStatus.NotConnected

    objectName: "noConnectionMessage"
    text: status === DaemonConnectionStatus.NotConnectedToTessd ? Translate.clientConnectionFailed
                                                                : Translate.serverConnectionFailed
}
