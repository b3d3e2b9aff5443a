// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/route_observer.h"

#include "ui/navigation/route.h"

#include <algorithm>

namespace kiosk {

namespace {

bool isPageRoute(const Route *route)
{
    return route && route->isPage();
}

} // namespace

void RouteObserver::subscribe(RouteAware *aware, Route *route)
{
    if (!aware || !route)
        return;
    const bool known = std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
                                   [&](const Subscription &s) { return s.aware == aware && s.route == route; });
    if (known)
        return;
    m_subscriptions.push_back({route, aware});
    aware->didPush();
}

void RouteObserver::unsubscribe(RouteAware *aware)
{
    std::erase_if(m_subscriptions, [&](const Subscription &s) { return s.aware == aware; });
}

std::vector<RouteAware *> RouteObserver::subscribersOf(const Route *route) const
{
    std::vector<RouteAware *> result;
    for (const Subscription &s : m_subscriptions) {
        if (s.route == route)
            result.push_back(s.aware);
    }
    return result;
}

bool RouteObserver::isSubscribed(const RouteAware *aware) const
{
    return std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
                       [&](const Subscription &s) { return s.aware == aware; });
}

void RouteObserver::didPush(Route *route, Route *previousRoute)
{
    if (!isPageRoute(route) || !isPageRoute(previousRoute))
        return;
    // subscribersOf() returns a copy, so a receiver may subscribe or unsubscribe during its call.
    // The check before each call skips one that has unsubscribed meanwhile and may no longer
    // exist.
    for (RouteAware *aware : subscribersOf(previousRoute)) {
        if (isSubscribed(aware))
            aware->didPushNext();
    }
}

void RouteObserver::didPop(Route *route, Route *previousRoute)
{
    if (!isPageRoute(route) || !isPageRoute(previousRoute))
        return;
    // The uncovered page hears first, then the popped one.
    for (RouteAware *aware : subscribersOf(previousRoute)) {
        if (isSubscribed(aware))
            aware->didPopNext();
    }
    for (RouteAware *aware : subscribersOf(route)) {
        if (isSubscribed(aware))
            aware->didPop();
    }
    // Done last, since the loops above need the subscriptions; entries whose route was already
    // destroyed go too.
    std::erase_if(m_subscriptions, [&](const Subscription &s) { return s.route == route || !s.route; });
}

} // namespace kiosk
