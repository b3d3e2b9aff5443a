// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/daemon_connection_status.h"

#include "api/server_api.h"
#include "services/service_registry.h"

namespace kiosk {

DaemonConnectionStatus::DaemonConnectionStatus(QObject *parent) : QObject(parent) {}

DaemonConnectionStatus::DaemonConnectionStatus(ServerApi *api, QObject *parent) : QObject(parent)
{
    watch(api);
}

void DaemonConnectionStatus::componentComplete()
{
    if (!m_api)
        watch(ServiceRegistry::findCurrent<ServerApi>());
}

void DaemonConnectionStatus::watch(ServerApi *api)
{
    if (!api)
        return;
    m_api = api;
    // Every update, not only appList: reading the status is cheap and a notice about the
    // user's notifications may follow a reconnection too.
    connect(api, &ServerApi::updated, this, &DaemonConnectionStatus::refresh);
    refresh();
}

void DaemonConnectionStatus::refresh()
{
    const Status now = m_api ? Status(int(m_api->connectionStatus())) : NotConnected;
    if (now == m_status)
        return;
    m_status = now;
    Q_EMIT statusChanged();
}

} // namespace kiosk
