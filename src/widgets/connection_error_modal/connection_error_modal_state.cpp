// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "widgets/connection_error_modal/connection_error_modal_state.h"

#include "api/server_api.h"
#include "services/service_registry.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"

namespace kiosk {

ConnectionErrorModalState::ConnectionErrorModalState(QObject *parent) : QObject(parent) {}

ConnectionErrorModalState::ConnectionErrorModalState(ServerApi *api, Navigator *navigator, QObject *parent)
    : ConnectionErrorModalState(parent)
{
    m_api = api;
    m_navigator = navigator;
}

ConnectionErrorModalState::~ConnectionErrorModalState()
{
    // The lambda reads members, and these are destroyed before QObject's own destructor would drop
    // the connection.
    if (m_subscription)
        disconnect(m_subscription);
}

void ConnectionErrorModalState::setRoute(Route *route)
{
    if (m_route == route)
        return;
    m_route = route;
    Q_EMIT routeChanged();
}

bool ConnectionErrorModalState::isClientFailure() const
{
    if (!m_api)
        return false;
    const auto &state = m_api->controllerState();
    if (!state)
        return false;
    // The client text needs enrolled and connected both true together with the notConnectedToTESSD
    // status; any other case, including no controller state at all, gets the server text.
    if (state->enrolled != true)
        return false;
    return state->connected == true && m_api->connectionStatus() == ConnectionStatus::notConnectedToTESSD;
}

Wording ConnectionErrorModalState::message() const
{
    return isClientFailure() ? TextId::clientConnectionFailed : TextId::serverConnectionFailed;
}

void ConnectionErrorModalState::componentComplete()
{
    ServiceRegistry::findUnlessGiven(m_api);
    if (!m_navigator)
        m_navigator = Navigator::instance();
    Q_EMIT messageChanged();
    start();
}

void ConnectionErrorModalState::start()
{
    // The flag is never cleared, so a subscription that has ended is not opened again. Without an
    // API the flag stays unset, and a later call can still subscribe.
    if (m_started || !m_api)
        return;
    m_started = true;
    m_subscription = connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
        if (update == ServerUpdate::appList)
            onAppList();
    });
    Q_EMIT subscribedChanged();
}

void ConnectionErrorModalState::onAppList()
{
    if (!m_api || !isConnectionUp(*m_api))
        return;
    // Ends before navigating, so that a further appList update cannot close a second route.
    endSubscription();
    if (!m_navigator)
        return;
    // The dialog's own route, wherever it is; another dialog opened above it stays.
    if (m_route)
        m_navigator->removeRoute(m_route);
    else
        m_navigator->pop();
}

void ConnectionErrorModalState::endSubscription()
{
    if (!m_subscription)
        return;
    disconnect(m_subscription);
    m_subscription = {};
    Q_EMIT subscribedChanged();
}

} // namespace kiosk
