// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_update.h"

namespace kiosk {

QString printable(ServerUpdate update)
{
    switch (update) {
    case ServerUpdate::appList: return QStringLiteral("ServerUpdate.appList");
    case ServerUpdate::userNotifications: return QStringLiteral("ServerUpdate.userNotifications");
    }
    // Reached only by a number that has no enumerator: a value of 7 prints as "ServerUpdate.7".
    // Leaving out a default case lets the compiler warn when a new enumerator is not handled.
    return QStringLiteral("ServerUpdate.") + QString::number(int(update));
}

QString printable(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::connected: return QStringLiteral("ConnectionStatus.connected");
    case ConnectionStatus::notConnected: return QStringLiteral("ConnectionStatus.notConnected");
    case ConnectionStatus::notConnectedToTESSD: return QStringLiteral("ConnectionStatus.notConnectedToTESSD");
    }
    return QStringLiteral("ConnectionStatus.") + QString::number(int(status));
}

} // namespace kiosk
