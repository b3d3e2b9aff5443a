// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace kiosk {

class Route;

// A receiver of what happens around its own page route.
class RouteAware {
public:
    virtual ~RouteAware() = default;
    // Its route was pushed; also called at once when it subscribes.
    virtual void didPush() {}
    // Its route was popped.
    virtual void didPop() {}
    // A page route was pushed above its route.
    virtual void didPushNext() {}
    // The page route above its route was popped, so its route is on top again.
    virtual void didPopNext() {}
};

// The program-wide observer of page routes: only changes between two page routes are
// reported; dialogs coming and going are not. The navigator reports to it.
class RouteObserver {
public:
    // `aware` hears about `route` from now on; a second subscription to the same route is
    // ignored. The receiver must unsubscribe before it is destroyed.
    void subscribe(RouteAware *aware, Route *route);
    // Removes every subscription of `aware`.
    void unsubscribe(RouteAware *aware);

    void didPush(Route *route, Route *previousRoute);
    void didPop(Route *route, Route *previousRoute);

private:
    struct Subscription {
        QPointer<Route> route;
        RouteAware *aware;
    };
    std::vector<RouteAware *> subscribersOf(const Route *route) const;
    bool isSubscribed(const RouteAware *aware) const;

    std::vector<Subscription> m_subscriptions;
};

} // namespace kiosk
