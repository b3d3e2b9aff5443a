// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/server_api.h"

#include <QMetaMethod>

namespace kiosk {

void ServerApi::addToStreamIfListening(ServerUpdate update)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ServerApi::updated)))
        return;
    QMetaObject::invokeMethod(this, [this, update] { Q_EMIT updated(update); }, Qt::QueuedConnection);
}

ConnectionStatus ServerApi::connectionStatusOf(const std::optional<ControllerState> &state, bool socketConnected)
{
    // An absent `connected` value differs from true, so it counts as not connected, like false.
    if (!state || state->connected != true)
        return ConnectionStatus::notConnected;
    return socketConnected ? ConnectionStatus::connected : ConnectionStatus::notConnectedToTESSD;
}

} // namespace kiosk
