// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/own_page_route.h"

#include "ui/navigation/route.h"

namespace kiosk {

bool OwnPageRoute::set(Route *route, QObject *context, std::function<void()> ended)
{
    if (m_route == route)
        return false;
    release();
    m_route = route;
    if (m_route) {
        m_subscription = QObject::connect(m_route, &Route::activeChanged, context, [this, ended] {
            if (m_route && !m_route->isActive() && ended)
                ended();
        });
        if (!m_route->isActive() && ended)
            ended();
    }
    return true;
}

void OwnPageRoute::release()
{
    QObject::disconnect(m_subscription);
    m_subscription = {};
}

} // namespace kiosk
