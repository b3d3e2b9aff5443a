// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "ui/navigation/modal_route_model.h"
#include "ui/navigation/route.h"
#include "ui/navigation/route_observer.h"
#include "ui/navigation/route_table.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace kiosk {

inline constexpr auto lockedDeviceModalRoute = "lockedDeviceModalRoute";
inline constexpr auto missingDeviceModalRoute = "missingDeviceModalRoute";

// The one navigation stack of the user interface (the program-wide navigator key is
// Navigator::instance()). Pages and modal dialogs share the stack, so "the top route" means
// the same thing to every caller; the frame shows the pages in a StackView and the dialogs
// in a modal layer above them. The first route is the home screen and is never removed.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the stack exists (the frame has set its first route).
    Q_PROPERTY(bool ready READ hasStack NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(kiosk::Route *currentRoute READ currentRoute NOTIFY stackChanged)
    Q_PROPERTY(kiosk::Route *currentPage READ currentPage NOTIFY stackChanged)
    Q_PROPERTY(kiosk::Route *homeRoute READ homeRoute NOTIFY homeRouteChanged)
    Q_PROPERTY(kiosk::ModalRouteModel *dialogs READ dialogs CONSTANT)

public:
    // Tests make their own navigators. There is no default argument: a default-constructible
    // class would make QML build its own instance instead of asking create() for the app's one.
    explicit Navigator(QObject *parent);
    ~Navigator() override;

    static Navigator *instance();
    // QML's factory: the one instance, owned by C++.
    static Navigator *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The program-wide observer of page routes.
    RouteObserver &routeObserver() { return m_routeObserver; }

    // Starts a new stack whose first route shows `page`; the routes before are dropped.
    Q_INVOKABLE kiosk::Route *setHome(const QVariant &page, const QVariantMap &properties = {});
    // Pushes a page: a QML Component or the address of a QML file.
    Q_INVOKABLE kiosk::Route *push(const QVariant &page, const QVariantMap &properties = {},
                                   const QString &name = {});
    // Pushes a modal dialog; a dismissible one also closes on a click outside it or Escape.
    // A dialog that is not `dimmed` has a transparent backdrop (it still takes the clicks
    // outside it), for dialogs stacked over one that already dims the screen.
    Q_INVOKABLE kiosk::Route *showDialog(const QVariant &dialog, const QVariantMap &properties = {},
                                         const QString &name = {}, bool dismissible = true,
                                         bool dimmed = true);
    // Removes the top route unless it is the first; false when nothing was removed.
    Q_INVOKABLE bool pop(const QVariant &result = {});
    // Removes `route`: a dialog wherever it is, a page only while no other page is above it.
    Q_INVOKABLE bool removeRoute(kiosk::Route *route, const QVariant &result = {});
    // removeRoute for a route the user closed (its close button, Escape, a click outside):
    // the route is marked closedByUser before it leaves, for those who wait on it.
    Q_INVOKABLE bool dismiss(kiosk::Route *route, const QVariant &result = {});
    // Removes routes from the top until the top is the locked-device notice or the first route.
    Q_INVOKABLE void redirectToHomeScreen();
    // The name of the top route; none when it has no name or there is no stack.
    std::optional<QString> getCurrentRoute() const;
    // The same for QML: an empty text for none.
    Q_INVOKABLE QString currentRouteName() const;

    bool hasStack() const { return !m_routes.isEmpty(); }
    int depth() const { return int(m_routes.size()); }
    const QList<Route *> &routes() const { return m_routes; }
    Route *currentRoute() const { return m_routes.isEmpty() ? nullptr : m_routes.last(); }
    Route *currentPage() const;
    Route *homeRoute() const { return m_routes.isEmpty() ? nullptr : m_routes.first(); }
    ModalRouteModel *dialogs() { return &m_dialogs; }

    // Drops every route, the first one too (the frame is torn down).
    void clear();

Q_SIGNALS:
    void homeRouteChanged();
    void stackChanged();
    // For the view of the pages: a page was pushed on top of them.
    void pagePushed(kiosk::Route *route);
    // For the view of the pages: pages were removed and `newTopPage` is the top page now.
    void pagesRemoved(kiosk::Route *newTopPage);

private:
    Route *pushRoute(Route *route);
    // Removes the top route; the view of the pages is told by the caller.
    void removeTop(const QVariant &result, bool *pagesChanged);
    void finishRemoval(bool pagesChanged);
    Route *pageBelow(qsizetype index) const;

    QList<Route *> m_routes;
    ModalRouteModel m_dialogs;
    RouteObserver m_routeObserver;
};

} // namespace kiosk
