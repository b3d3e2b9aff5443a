// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "api/server_api.h"
#include "l10n/translate.h"
#include "screens/desktop_home/home_banner.h"
#include "screens/notifications/user_notifications.h"
#include "screens/vpp/vpp_invitations_check.h"
#include "services/local_notifications/local_notifications_service.h"
#include "services/kiosk_platform_service.h"
#include "services/service_registry.h"
#include "ui/navigation/navigator.h"
#include "utils/target_platform.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

#include <QQuickItem>

namespace kiosk {

DesktopHomeScreenState::DesktopHomeScreenState(QObject *parent) : DesktopHomeScreenState(nullptr, parent) {}

DesktopHomeScreenState::DesktopHomeScreenState(ServerApi *api, QObject *parent)
    : HomeScreenUtils(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[Desktop Home Screen] ")))
    , m_givenApi(api)
{
    connect(&m_filesetsModel, &FilesetListModel::countChanged, this, &DesktopHomeScreenState::itemCountChanged);
    connect(&m_scroll, &DesktopSidebarScrollUtils::horizontalScrollExtentChanged, this,
            &DesktopHomeScreenState::horizontalScrollExtentChanged);
    connect(this, &HomeScreenUtils::catalogChanged, this, [this] {
        m_categoriesModel.setCategories(categories());
        Q_EMIT typeFilterOptionsChanged();
    });
    // After a failed fetch the sidebar shows only the made-up entry.
    connect(this, &HomeScreenUtils::apiErrorMessageChanged, this, [this] {
        m_categoriesModel.setCategories(hasApiError() ? std::nullopt : categories());
    });
    connect(this, &HomeScreenUtils::isLoadingChanged, this, &DesktopHomeScreenState::updateBanner);
    m_vppCheckTimer.setInterval(vppCheckInterval);
    connect(&m_vppCheckTimer, &QTimer::timeout, this, &DesktopHomeScreenState::onVppTimerTick);
    const Translate *texts = Translate::instance();
    m_categoriesModel.setAllCategoriesName(texts->allCategories());
    connect(texts, &Translate::languageChanged, this, [this] {
        m_categoriesModel.setAllCategoriesName(Translate::instance()->allCategories());
        Q_EMIT typeFilterOptionsChanged();
        Q_EMIT itemCountChanged();
        Q_EMIT filtersChanged();
    });
}

DesktopHomeScreenState::~DesktopHomeScreenState()
{
    dispose();
}

void DesktopHomeScreenState::componentComplete()
{
    initState();
}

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
    initHomeScreenUtils(m_givenApi);
    LocalNotificationsService *localNotifications = nullptr;
    if (ServiceRegistry::hasCurrent()) {
        m_platformService = ServiceRegistry::current().find<KioskPlatformService>();
        localNotifications = ServiceRegistry::current().find<LocalNotificationsService>();
        if (!m_deepLinks)
            setDeepLinkQueue(ServiceRegistry::current().find<DeepLinkQueue>());
    }
    UserNotifications::Dependencies notifications;
    notifications.serverApi = serverApi();
    notifications.platformService = m_platformService;
    notifications.localNotifications = localNotifications;
    notifications.windowManager = m_windowManager;
    notifications.navigator = navigator();
    notifications.catalogIsEmpty = [this] { return filesets().isEmpty(); };
    m_userNotifications = std::make_unique<UserNotifications>(std::move(notifications));
    VppInvitationsCheck::Hooks vppHooks;
    vppHooks.catalogIsEmpty = [this] { return filesets().isEmpty(); };
    vppHooks.setFailedToFetchData = [this] {
        if (!m_disposed)
            setApiErrorMessage(ApiErrorMessage::failedToFetchData);
    };
    m_vppInvitationsCheck = std::make_unique<VppInvitationsCheck>(serverApi(), m_windowManager, std::move(vppHooks));
    if (Navigator *nav = navigator())
        connect(nav, &Navigator::stackChanged, this, &DesktopHomeScreenState::updateBodyHidden);
    updateBodyHidden();
    subscribeToRouteObserver();
    rerender();
    start(asyncInit());
}

void DesktopHomeScreenState::onFirstFrame()
{
    if (!m_initialized || m_disposed || m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    start(fetchData());
    checkForVppInvitations(true);
    // The invitations exist only on macOS: elsewhere every check returns at once, and the
    // timer would only wake the program every 30 seconds.
    if (targetPlatform() == TargetPlatform::macOS)
        m_vppCheckTimer.start();
}

void DesktopHomeScreenState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnect(m_updateSubscription);
    disconnect(m_deepLinkSubscription);
    m_vppCheckTimer.stop();
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
    if (Navigator *nav = navigator()) {
        nav->routeObserver().unsubscribe(this);
        disconnect(nav, nullptr, this, nullptr);
    }
    m_scroll.detach();
    // A click on a system notification no longer opens anything; late answers are dropped.
    m_userNotifications.reset();
    m_vppInvitationsCheck.reset();
    disposeHomeScreenUtils();
}

QCoro::Task<void> DesktopHomeScreenState::asyncInit()
{
    const QPointer<DesktopHomeScreenState> self(this);
    co_await getUiSettings();
    if (!self || m_disposed)
        co_return;
    co_await initLocalNotifications();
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
            case ServerUpdate::userNotifications: startUpdateUserNotifications(); break;
            }
        });
        // A failure told before this screen listened (a daemon that is not there fails the
        // first connect at once) is shown now.
        updateBanner();
    }
    startUpdateUserNotifications();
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
    Q_EMIT uiSettingsReceived(settings);
    if (m_tray)
        m_tray->setUiSettings(settings);
    if (m_windowManager)
        m_windowManager->setTitle(settings.kioskAppName);
    setFeaturedFilesetIds(settings.featuredFilesetIds);
}

QCoro::Task<void> DesktopHomeScreenState::fetchData()
{
    co_await getFilesets();
}

QCoro::Task<void> DesktopHomeScreenState::getFilesets()
{
    const QPointer<DesktopHomeScreenState> self(this);
    co_await fetchFilesets([this] { hideLockedModal(); }, [this] { showLockedModal(); });
    if (!self || m_disposed)
        co_return;
    updateBanner();
    openPendingDeepLink();
    if (!self || m_disposed)
        co_return;
    ServerApi *api = serverApi();
    if (!api || !m_tray)
        co_return;
    // A device that is not enrolled has no tray icon; otherwise the icon is there while
    // there is something to show: a catalog, or the locked/missing notice.
    const std::optional<ControllerState> &state = api->controllerState();
    bool visible = false;
    if (!state || state->enrolled == true) {
        visible = !filesets().isEmpty() || api->deviceLockedState().locked()
            || (state && state->trackingState == TrackingState::missing);
    }
    m_tray->setVisible(visible);
}

// ---- Device notice --------------------------------------------------------------------------

QUrl DesktopHomeScreenState::lockedDeviceModalUrl()
{
    return routeUrl(RouteName::lockedDeviceModal);
}

void DesktopHomeScreenState::showLockedModal()
{
    Navigator *nav = navigator();
    if (!nav || m_disposed)
        return;
    nav->redirectToHomeScreen();
    const ServerApi *api = serverApi();
    const bool missing = api && api->controllerState() && api->controllerState()->trackingState == TrackingState::missing;
    const QString locked = QString::fromLatin1(lockedDeviceModalRoute);
    if (nav->getCurrentRoute() == std::optional<QString>(locked))
        return;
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

QUrl DesktopHomeScreenState::informationPageUrl()
{
    return routeUrl(RouteName::informationPage);
}

void DesktopHomeScreenState::pushDetailPageForRow(int row)
{
    const QVariant fileset = m_filesetsModel.filesetAt(row);
    if (!fileset.isValid() || m_disposed)
        return;
    start(pushDetailPage(fileset.value<FilesetModel>()));
}

void DesktopHomeScreenState::pushFeaturedDetailPage(int row)
{
    const QVariant fileset = m_featuredModel.filesetAt(row);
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

void DesktopHomeScreenState::subscribeToRouteObserver()
{
    Navigator *nav = navigator();
    if (nav && m_route && m_initialized && !m_disposed)
        nav->routeObserver().subscribe(this, m_route);
}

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

// ---- Hooks --------------------------------------------------------------------------------------

QCoro::Task<void> DesktopHomeScreenState::initLocalNotifications()
{
    Q_EMIT localNotificationsInitRequested();
    if (const QPointer<UserNotifications> notifications = m_userNotifications.get())
        co_await notifications->initLocalNotifications();
}

void DesktopHomeScreenState::startUpdateUserNotifications()
{
    if (m_disposed)
        return;
    Q_EMIT userNotificationsUpdateRequested();
    if (m_userNotifications)
        m_userNotifications->startUpdateUserNotifications();
}

void DesktopHomeScreenState::checkForVppInvitations(bool forceIfHidden)
{
    if (m_disposed)
        return;
    Q_EMIT vppInvitationsCheckRequested(forceIfHidden);
    if (m_vppInvitationsCheck)
        m_vppInvitationsCheck->startCheck(forceIfHidden, m_vppCancelToken);
}

void DesktopHomeScreenState::onVppTimerTick()
{
    if (m_disposed)
        return;
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
    m_vppCancelToken = serverApi() ? serverApi()->newCancelToken() : nullptr;
    checkForVppInvitations();
}

// ---- Frame objects -------------------------------------------------------------------------------

void DesktopHomeScreenState::setTray(DesktopSystemTray *tray)
{
    if (tray == m_tray)
        return;
    m_tray = tray;
    Q_EMIT frameObjectsChanged();
}

void DesktopHomeScreenState::setWindowManager(DesktopWindowManager *windowManager)
{
    if (windowManager == m_windowManager)
        return;
    m_windowManager = windowManager;
    if (m_userNotifications)
        m_userNotifications->setWindowManager(windowManager);
    if (m_vppInvitationsCheck)
        m_vppInvitationsCheck->setWindowManager(windowManager);
    Q_EMIT frameObjectsChanged();
}

} // namespace kiosk
