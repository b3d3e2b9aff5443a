// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "api/server_api.h"
#include "l10n/translate.h"
#include "screens/desktop_home/home_banner.h"
#include "services/local_notifications/local_notifications_service.h"
#include "services/kiosk_platform_service.h"
#include "services/service_registry.h"
#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QQuickItem>

#include <memory>

namespace kiosk {

DesktopHomeScreenState::DesktopHomeScreenState(QObject *parent) : DesktopHomeScreenState(nullptr, parent) {}

DesktopHomeScreenState::DesktopHomeScreenState(ServerApi *api, QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[Desktop Home Screen] ")))
    , m_givenApi(api)
    , m_navigator(Navigator::instance())
{
    connect(m_catalog.filesetsModel(), &FilesetListModel::countChanged, this, &DesktopHomeScreenState::itemCountChanged);
    connect(&m_scroll, &DesktopSidebarScrollUtils::horizontalScrollExtentChanged, this,
            &DesktopHomeScreenState::horizontalScrollExtentChanged);
    connect(&m_catalog, &HomeCatalog::catalogChanged, this, &DesktopHomeScreenState::typeFilterOptionsChanged);
    connect(&m_catalog, &HomeCatalog::rebuilt, this, &DesktopHomeScreenState::filtersChanged);
    connect(&m_catalog, &HomeCatalog::apiErrorMessageChanged, this, &DesktopHomeScreenState::apiErrorMessageChanged);
    connect(&m_catalog, &HomeCatalog::isLoadingChanged, this, &DesktopHomeScreenState::updateBanner);
    connect(&m_catalog, &HomeCatalog::isLoadingChanged, this, &DesktopHomeScreenState::isLoadingChanged);
    connect(&m_frame, &HomeFrame::uiSettingsReceived, this, &DesktopHomeScreenState::uiSettingsReceived);
    // The made-up category's own name; the sidebar shows its label, which follows the language.
    m_catalog.categoriesModel()->setAllCategoriesName(Translate::instance()->allCategories());
}

// Does nothing more if the view has already called dispose(), since that runs once.
DesktopHomeScreenState::~DesktopHomeScreenState()
{
    dispose();
}

void DesktopHomeScreenState::componentComplete()
{
    initState();
}

// The lambda captures nothing and takes the task and the pointer as parameters: those live in the
// coroutine frame, while captures would vanish with the temporary lambda at the end of this
// statement. The screen may be destroyed while the task runs, hence the QPointer before the logger
// is touched.
void DesktopHomeScreenState::start(QCoro::Task<void> task)
{
    // Started without waiting; a failure outside the daemon family ends up in the log.
    [](QCoro::Task<void> running, QPointer<DesktopHomeScreenState> self) -> QCoro::Task<void> {
        try {
            co_await std::move(running);
        } catch (const std::exception &error) {
            if (self)
                self->m_logger->e(QStringLiteral("Unexpected failure"), &error);
        }
    }(std::move(task), this);
}

// ---- Lifecycle ----------------------------------------------------------------------------

void DesktopHomeScreenState::initState()
{
    if (m_initialized || m_disposed)
        return;
    m_initialized = true;
    m_catalog.attach(m_givenApi);
    if (!m_deepLinks && ServiceRegistry::hasCurrent())
        setDeepLinkQueue(ServiceRegistry::current().find<DeepLinkQueue>());
    UserNotifications::Dependencies notifications;
    notifications.serverApi = serverApi();
    notifications.platformService = ServiceRegistry::findCurrent<KioskPlatformService>();
    notifications.localNotifications = ServiceRegistry::findCurrent<LocalNotificationsService>();
    notifications.windowManager = m_frame.windowManager();
    notifications.navigator = navigator();
    notifications.catalogIsEmpty = [this] { return m_catalog.filesets().isEmpty(); };
    m_notifications.start(std::move(notifications), [this] {
        if (!m_disposed)
            m_catalog.setApiErrorMessage(ApiErrorMessage::failedToFetchData);
    });
    if (Navigator *nav = navigator())
        connect(nav, &Navigator::stackChanged, this, &DesktopHomeScreenState::updateBodyHidden);
    updateBodyHidden();
    subscribeToRouteObserver();
    m_catalog.rerender();
    start(asyncInit());
}

void DesktopHomeScreenState::onFirstFrame()
{
    if (!m_initialized || m_disposed || m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    start(fetchData());
    m_notifications.startInvitationChecks();
}

void DesktopHomeScreenState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnect(m_updateSubscription);
    disconnect(m_deepLinkSubscription);
    if (Navigator *nav = navigator()) {
        nav->routeObserver().unsubscribe(this);
        disconnect(nav, nullptr, this, nullptr);
    }
    m_scroll.detach();
    // A click on a system notification no longer opens anything; late answers are dropped.
    m_notifications.dispose();
    m_catalog.dispose();
}

QCoro::Task<void> DesktopHomeScreenState::asyncInit()
{
    const QPointer<DesktopHomeScreenState> self(this);
    co_await getUiSettings();
    if (!self || m_disposed)
        co_return;
    co_await m_notifications.initLocalNotifications();
    if (!self || m_disposed)
        co_return;
    if (ServerApi *api = serverApi()) {
        m_updateSubscription = connect(api, &ServerApi::updated, this, [this](ServerUpdate update) {
            if (m_disposed)
                return;
            switch (update) {
            case ServerUpdate::appList:
                // The links may have changed while a fetch still waits for the first state.
                updateBanner();
                start(getFilesets());
                break;
            case ServerUpdate::userNotifications: m_notifications.startUpdateUserNotifications(); break;
            }
        });
        // A failure told before this screen listened (a daemon that is not there fails the
        // first connect at once) is shown now.
        updateBanner();
    }
    m_notifications.startUpdateUserNotifications();
}

QCoro::Task<void> DesktopHomeScreenState::getUiSettings()
{
    const QPointer<DesktopHomeScreenState> self(this);
    const QPointer<ServerApi> api = serverApi();
    if (!api)
        co_return;
    UiSettingsModel settings;
    try {
        settings = co_await api->getUiSettings();
    } catch (const std::exception &error) {
        if (self)
            m_logger->w(QStringLiteral("The UI settings could not be read"), &error);
        co_return;
    }
    if (!self || m_disposed)
        co_return;
    m_frame.applyUiSettings(settings);
    if (!self || m_disposed)
        co_return;
    m_catalog.setFeaturedFilesetIds(settings.featuredFilesetIds);
}

QCoro::Task<void> DesktopHomeScreenState::fetchData()
{
    co_await getFilesets();
}

QCoro::Task<void> DesktopHomeScreenState::getFilesets()
{
    const QPointer<DesktopHomeScreenState> self(this);
    co_await m_catalog.fetchFilesets([this] { hideLockedModal(); }, [this] { showLockedModal(); });
    if (!self || m_disposed)
        co_return;
    updateBanner();
    openPendingDeepLink();
    if (!self || m_disposed)
        co_return;
    if (ServerApi *api = serverApi())
        m_frame.updateTrayIcon(*api, m_catalog.filesets().isEmpty());
}

// ---- Device notice --------------------------------------------------------------------------

QUrl DesktopHomeScreenState::lockedDeviceModalUrl()
{
    return routeUrl(RouteName::lockedDeviceModal);
}

// Returns to the home screen first, so the notice lies directly on it and not on a details page.
void DesktopHomeScreenState::showLockedModal()
{
    Navigator *nav = navigator();
    if (!nav || m_disposed)
        return;
    nav->redirectToHomeScreen();
    const ServerApi *api = serverApi();
    const bool missing = api && api->controllerState() && api->controllerState()->trackingState == TrackingState::missing;
    const QString locked = QString::fromLatin1(lockedDeviceModalRoute);
    // The locked notice is already up, so a further locked answer does not stack a second copy.
    if (nav->getCurrentRoute() == std::optional<QString>(locked))
        return;
    // The route name tells the two notices apart: hideLockedModal() finds them by it, and
    // updateBodyHidden() reacts to the locked one.
    nav->showDialog(QVariant::fromValue(lockedDeviceModalUrl()), {{QStringLiteral("isMissing"), missing}},
                    missing ? QString::fromLatin1(missingDeviceModalRoute) : locked, false);
}

void DesktopHomeScreenState::hideLockedModal()
{
    Navigator *nav = navigator();
    if (!nav)
        return;
    const std::optional<QString> locked = QString::fromLatin1(lockedDeviceModalRoute);
    const std::optional<QString> missing = QString::fromLatin1(missingDeviceModalRoute);
    // Closes notices from the top down and stops at the first other route, so a page above a
    // notice is left alone. Depth 1 is the bottom page and stays: with home and one notice, depth
    // 2 becomes 1 and the loop ends. The break prevents an endless loop when pop() refuses.
    while (nav->depth() > 1 && (nav->getCurrentRoute() == locked || nav->getCurrentRoute() == missing)) {
        if (!nav->pop())
            break;
    }
}

void DesktopHomeScreenState::updateBodyHidden()
{
    const Navigator *nav = navigator();
    const bool hidden = nav && nav->getCurrentRoute() == std::optional<QString>(QString::fromLatin1(lockedDeviceModalRoute));
    if (hidden == m_bodyHidden)
        return;
    m_bodyHidden = hidden;
    Q_EMIT bodyHiddenChanged();
}

// ---- Navigation -------------------------------------------------------------------------------

Navigator *DesktopHomeScreenState::navigator() const
{
    return m_navigator;
}

void DesktopHomeScreenState::setNavigator(Navigator *navigator)
{
    m_navigator = navigator;
}

QUrl DesktopHomeScreenState::detailPageUrl()
{
    return routeUrl(RouteName::filesetDetailsPage);
}

QCoro::Task<void> DesktopHomeScreenState::pushDetailPage(const FilesetModel &fileset)
{
    const QPointer<Navigator> navigator = m_navigator;
    if (!navigator || !m_catalog.isMounted())
        co_return;
    const QPointer<Route> route = navigator->push(
        QVariant::fromValue(detailPageUrl()),
        {{QStringLiteral("fileset"), QVariant::fromValue(withOwnIconText(fileset))},
         {QStringLiteral("filesetRevisionId"), fileset.filesetRevisionId},
         {QStringLiteral("title"), fileset.title}});
    if (!route || !route->isActive())
        co_return;
    // Only the route's connection keeps the completion: a route that goes without being
    // popped (the program ends with the page open) abandons it, and this wait ends instead
    // of waiting for a signal that can no longer come.
    auto popped = std::make_shared<Completer<void>>();
    const Awaitable<void> closed = popped->awaitable();
    connect(route.data(), &Route::popped, route.data(), [popped](const QVariant &) { popped->complete(); });
    popped.reset();
    try {
        co_await closed;
    } catch (const CompleterAbandonedError &) {
    }
}

QUrl DesktopHomeScreenState::informationPageUrl()
{
    return routeUrl(RouteName::informationPage);
}

void DesktopHomeScreenState::pushDetailPageForRow(int row)
{
    const QVariant fileset = m_catalog.filesetsModel()->filesetAt(row);
    if (!fileset.isValid() || m_disposed)
        return;
    start(pushDetailPage(fileset.value<FilesetModel>()));
}

void DesktopHomeScreenState::pushFeaturedDetailPage(int row)
{
    const QVariant fileset = m_catalog.featuredModel()->filesetAt(row);
    if (!fileset.isValid() || m_disposed)
        return;
    start(pushDetailPage(fileset.value<FilesetModel>()));
}

void DesktopHomeScreenState::pushDesktopInformationScreen()
{
    Navigator *nav = navigator();
    if (!nav || m_disposed)
        return;
    nav->push(QVariant::fromValue(informationPageUrl()));
}

// The subscription belongs to the old route, so it is dropped before the pointer changes and made
// again for the new one.
void DesktopHomeScreenState::setRoute(Route *route)
{
    if (route == m_route)
        return;
    if (Navigator *nav = navigator())
        nav->routeObserver().unsubscribe(this);
    m_route = route;
    subscribeToRouteObserver();
    Q_EMIT frameObjectsChanged();
}

// Needs a navigator, a route and a started, undisposed screen. Both initState() and setRoute()
// call it, so whichever comes second completes the subscription.
void DesktopHomeScreenState::subscribeToRouteObserver()
{
    Navigator *nav = navigator();
    if (nav && m_route && m_initialized && !m_disposed)
        nav->routeObserver().subscribe(this, m_route);
}

// Fetches the catalog again when the route observer reports the return to this screen, as it may
// have changed in the meantime.
void DesktopHomeScreenState::didPopNext()
{
    if (!m_disposed)
        start(fetchData());
}

// ---- Banner ---------------------------------------------------------------------------------

void DesktopHomeScreenState::updateBanner()
{
    const ServerApi *api = serverApi();
    const std::optional<ConnectionStatus> status =
        api ? homeBannerStatus(api->connectionStatus(), api->controllerState(), api->linkHasFailed()) : std::nullopt;
    if (status == m_bannerStatus)
        return;
    m_bannerStatus = status;
    Q_EMIT bannerChanged();
}

// ---- Split view and sidebar scrolling -----------------------------------------------------------

void DesktopHomeScreenState::layoutForWidth(double windowWidth)
{
    // The width is compared around the call because the controller decides the final size: if it
    // was 250 and is still 250 afterwards, bindings are not woken.
    const double before = m_split.sidebarWidth();
    m_split.layout(windowWidth);
    if (m_split.sidebarWidth() != before)
        Q_EMIT splitChanged();
}

void DesktopHomeScreenState::dragDivider(double sidebarWidth)
{
    const double before = m_split.sidebarWidth();
    m_split.dragSidebarTo(sidebarWidth);
    syncHorizontalScrollWidth();
    if (m_split.sidebarWidth() != before)
        Q_EMIT splitChanged();
}

void DesktopHomeScreenState::attachHorizontalScrollController(QQuickItem *view)
{
    if (!m_disposed)
        m_scroll.attach(view);
}

void DesktopHomeScreenState::syncHorizontalScrollWidth()
{
    m_scroll.syncHorizontalScrollWidth();
}

// ---- Frame objects -------------------------------------------------------------------------------

void DesktopHomeScreenState::setTray(DesktopSystemTray *tray)
{
    if (m_frame.setTray(tray))
        Q_EMIT frameObjectsChanged();
}

void DesktopHomeScreenState::setWindowManager(DesktopWindowManager *windowManager)
{
    if (!m_frame.setWindowManager(windowManager))
        return;
    m_notifications.setWindowManager(windowManager);
    Q_EMIT frameObjectsChanged();
}

} // namespace kiosk
