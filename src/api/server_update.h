// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// What may have changed, as told to the screens through the daemon API's update signal.
enum class ServerUpdate {
    appList,           // the fileset list or a fileset's status
    userNotifications, // the daemon's user notifications
};

// "ServerUpdate.appList", "ServerUpdate.userNotifications".
QString printable(ServerUpdate update);

// The state of the two links the kiosk depends on: daemon to management server, and kiosk to daemon.
enum class ConnectionStatus {
    connected,
    notConnected,        // no controller state yet, or the daemon has no link to the server
    notConnectedToTESSD, // the daemon had a link to the server, but the socket to the daemon is down
};

QString printable(ConnectionStatus status);

} // namespace kiosk
