// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/navigator.h"

#include "utils/logging.h"

#include <QJSEngine>

namespace kiosk {

namespace {

// An empty name, which is the default argument, becomes none, so the route counts as unnamed
// instead of carrying an empty name.
std::optional<QString> nameOrNone(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

Navigator::Navigator(QObject *parent) : QObject(parent), m_dialogs(this) {}

Navigator::~Navigator()
{
    // Routes are children and go with the navigator; receivers are not told.
    m_routes.clear();
}

Navigator *Navigator::instance()
{
    static Navigator navigator(nullptr);
    return &navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    Navigator *navigator = instance();
    // The instance is a function-local static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

Route *Navigator::setHome(const QVariant &page, const QVariantMap &properties)
{
    // If there were old routes, receivers get homeRouteChanged and stackChanged with an empty
    // stack here, and both again once the new home is in place.
    clear();
    auto *route = new Route(Route::Kind::page, page, properties, std::nullopt, false, this);
    m_routes.append(route);
    Q_EMIT homeRouteChanged();
    Q_EMIT stackChanged();
    return route;
}

Route *Navigator::pushRoute(Route *route)
{
    // Read before the append; afterwards it would be the new route itself.
    Route *previous = currentRoute();
    m_routes.append(route);
    if (route->isModal())
        m_dialogs.append(route);
    else
        Q_EMIT pagePushed(route);
    m_routeObserver.didPush(route, previous);
    Q_EMIT stackChanged();
    return route;
}

Route *Navigator::push(const QVariant &page, const QVariantMap &properties, const QString &name)
{
    if (!hasStack()) {
        logger().w(QStringLiteral("A page was pushed before the navigation stack exists; it becomes the first route"));
        return setHome(page, properties);
    }
    return pushRoute(new Route(Route::Kind::page, page, properties, nameOrNone(name), false, this));
}

Route *Navigator::showDialog(const QVariant &dialog, const QVariantMap &properties, const QString &name,
                             bool dismissible, bool dimmed)
{
    if (!hasStack()) {
        logger().w(QStringLiteral("A dialog was opened before the navigation stack exists; it is not shown"));
        return nullptr;
    }
    return pushRoute(new Route(Route::Kind::modal, dialog, properties, nameOrNone(name), dismissible, this, dimmed));
}

Route *Navigator::currentPage() const
{
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        if (m_routes.at(i)->isPage())
            return m_routes.at(i);
    }
    return nullptr;
}

Route *Navigator::pageBelow(qsizetype index) const
{
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (m_routes.at(i)->isPage())
            return m_routes.at(i);
    }
    return nullptr;
}

void Navigator::removeTop(const QVariant &result, bool *pagesChanged)
{
    // Taken off first, so that currentRoute() below is already the route that comes to the top.
    Route *route = m_routes.takeLast();
    if (route->isModal())
        m_dialogs.remove(route);
    else
        *pagesChanged = true;
    m_routeObserver.didPop(route, currentRoute());
    route->markPopped(result);
    // Deletion waits for the event loop, so handlers of popped can still use the route.
    route->deleteLater();
}

void Navigator::finishRemoval(bool pagesChanged)
{
    if (pagesChanged)
        Q_EMIT pagesRemoved(currentPage());
    Q_EMIT stackChanged();
}

bool Navigator::pop(const QVariant &result)
{
    if (m_routes.size() <= 1)
        return false;
    bool pagesChanged = false;
    removeTop(result, &pagesChanged);
    finishRemoval(pagesChanged);
    return true;
}

bool Navigator::removeRoute(Route *route, const QVariant &result)
{
    const qsizetype index = route ? m_routes.indexOf(route) : -1;
    // -1 stands for a null or unknown route and 0 for the home route; neither is removed.
    if (index <= 0)
        return false;
    if (index == m_routes.size() - 1)
        return pop(result);
    if (route->isPage()) {
        // A page view cannot drop a page from under another one; such a page leaves with
        // the pages above it (redirectToHomeScreen) instead.
        for (qsizetype i = index + 1; i < m_routes.size(); ++i) {
            if (m_routes.at(i)->isPage()) {
                logger().w(QStringLiteral("A page below another page cannot be removed on its own"));
                return false;
            }
        }
    }
    // A dialog (or the top page) below dialogs: it leaves, the routes above it stay.
    Route *previous = index > 0 ? m_routes.at(index - 1) : nullptr;
    m_routes.removeAt(index);
    bool pagesChanged = false;
    if (route->isModal())
        m_dialogs.remove(route);
    else
        pagesChanged = true;
    // A page is reported with the nearest page below it, past any dialogs. With home, dialog,
    // page, dialog, removing the page at index 2 skips index 1 and reports home.
    m_routeObserver.didPop(route, route->isPage() ? pageBelow(index) : previous);
    route->markPopped(result);
    route->deleteLater();
    finishRemoval(pagesChanged);
    return true;
}

bool Navigator::dismiss(Route *route, const QVariant &result)
{
    if (!route || !route->isActive() || m_routes.indexOf(route) <= 0)
        return false;
    route->m_closedByUser = true;
    if (removeRoute(route, result))
        return true;
    route->m_closedByUser = false;
    return false;
}

void Navigator::redirectToHomeScreen()
{
    if (!hasStack())
        return;
    bool pagesChanged = false;
    bool removed = false;
    // A route without a name never equals the notice's name, so it is removed too. With home,
    // notice, page, dialog the loop takes off two routes and stops at the notice.
    while (m_routes.size() > 1 && currentRoute()->name() != std::optional<QString>(QString::fromLatin1(lockedDeviceModalRoute))) {
        removeTop({}, &pagesChanged);
        removed = true;
    }
    if (removed)
        finishRemoval(pagesChanged);
}

std::optional<QString> Navigator::getCurrentRoute() const
{
    if (const Route *route = currentRoute())
        return route->name();
    return std::nullopt;
}

QString Navigator::currentRouteName() const
{
    return getCurrentRoute().value_or(QString());
}

void Navigator::clear()
{
    if (m_routes.isEmpty())
        return;
    // Each route signals popped, from the top down, but neither the observer nor pagesRemoved is
    // used here.
    while (!m_routes.isEmpty()) {
        Route *route = m_routes.takeLast();
        m_dialogs.remove(route);
        route->markPopped({});
        route->deleteLater();
    }
    Q_EMIT homeRouteChanged();
    Q_EMIT stackChanged();
}

} // namespace kiosk
