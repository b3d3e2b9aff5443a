// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace kiosk {

class Route;

// A page controller's own route, and the controller's end with it: once the route is no
// longer active (popped, or removed from the stack) `ended` runs; a route that is inactive
// already when it is given ends the controller at once. The pages' controllers (details,
// information) stop their timers and requests this way, as their page goes.
class OwnPageRoute {
public:
    OwnPageRoute() = default;
    OwnPageRoute(const OwnPageRoute &) = delete;
    OwnPageRoute &operator=(const OwnPageRoute &) = delete;
    ~OwnPageRoute() { release(); }

    Route *get() const { return m_route; }
    // Holds `route` (null: none) instead of the one before; false, and nothing done, for the
    // route held already. `context` is the owner: the watch goes when it does.
    bool set(Route *route, QObject *context, std::function<void()> ended);
    // Stops watching the route (the owner has ended), and keeps it.
    void release();

private:
    QPointer<Route> m_route;
    QMetaObject::Connection m_subscription;
};

} // namespace kiosk
