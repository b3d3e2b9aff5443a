// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/check_connection.h"

#include "api/server_api.h"
#include "services/service_registry.h"
#include "utils/logging.h"
#include "ui/navigation/navigator.h"


namespace kiosk {

QUrl connectionErrorModalUrl()
{
    return routeUrl(RouteName::connectionErrorModal);
}

bool isConnectionUp(const ServerApi &api)
{
    return api.connectionStatus() == ConnectionStatus::connected;
}

namespace {

void openConnectionErrorModal(Navigator &navigator)
{
    navigator.showDialog(QVariant::fromValue(connectionErrorModalUrl()), {}, {}, true);
}

} // namespace

bool checkConnection(ServerApi &api, Navigator &navigator, const std::function<void()> &action)
{
    if (!isConnectionUp(api)) {
        openConnectionErrorModal(navigator);
        return false;
    }
    // Calling an empty std::function would throw; without an action the result is still true.
    if (action)
        action();
    return true;
}

bool checkConnection(QObject *, const std::function<void()> &action)
{
    ServerApi *api = ServiceRegistry::findCurrent<ServerApi>();
    if (!api) {
        logger().w(QStringLiteral("No daemon API to check the connection with"));
        openConnectionErrorModal(*Navigator::instance());
        return false;
    }
    return checkConnection(*api, *Navigator::instance(), action);
}

bool ConnectionCheck::checkConnection(QJSValue action)
{
    // The reference capture holds because the action runs, if at all, before this call returns.
    return kiosk::checkConnection(this, [&action] {
        // A value that is not callable, or a script error below, leaves the result true.
        if (!action.isCallable())
            return;
        const QJSValue result = action.call();
        if (result.isError())
            logger().w(u"An action after the connection check failed: " + result.toString());
    });
}

} // namespace kiosk
