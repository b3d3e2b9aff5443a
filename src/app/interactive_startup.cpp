// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/interactive_startup.h"

#include "api/server_api.h"
#include "app/kiosk_app.h"
#include "app/scene_graph_setup.h"
#include "app/wayland_input_method.h"
#include "services/app_configuration/app_configuration_service.h"
#include "services/desktop_platform_service.h"
#include "services/native_host/desktop_native_host_channel.h"
#include "services/open_url_service.h"
#include "services/package_info_plus_service.h"
#include "screens/vpp/vpp_invites.h"
#include "services/url_launcher_service.h"
#include "utils/logging.h"
#include "utils/target_platform.h"
#include "ui/deep_link.h"
#include "ui/deep_link_queue.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/prepare_window.h"
#include "window/window_close_policy.h"
#include "window/window_options.h"

#include <QQuickWindow>
#include <QTimer>

namespace kiosk {

InteractiveStartup::InteractiveStartup(NativeHostSocketLocation location, QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[main] ")))
    , m_location(std::move(location))
    , m_channel(std::make_unique<DesktopNativeHostChannel>())
    , m_notificationsFactory(&createRealLocalNotificationsService)
    , m_appFactory([] {
        // Decided before the first window, and only by the instance that shows one.
        chooseSceneGraphBackend();
        return std::make_unique<KioskApp>(KioskApp::WindowLoading::inSlices);
    })
    , m_services(std::make_unique<ServiceRegistry>())
    , m_deepLinks(std::make_unique<DeepLinkQueue>())
{
}

InteractiveStartup::~InteractiveStartup()
{
    // The user interface first, while the services it uses still exist.
    m_closePolicy.reset();
    m_app.reset();
    m_services.reset();
}

NativeHostServer::Claim InteractiveStartup::claimInstance()
{
    if (!m_server)
        m_server = std::make_unique<NativeHostServer>(m_channel.get(), m_location);
    return m_server->claim();
}

const QString &InteractiveStartup::claimError() const
{
    static const QString none;
    return m_server ? m_server->errorString() : none;
}

QCoro::Task<int> InteractiveStartup::handOverToRunningInstance(NativeHostSocketLocation location, LogWriter &log,
                                                                const CommandLineOptions &options)
{
    if (options.quit) {
        try {
            QCoro::Task<QVariant> call =
                callNativeHost(location.socketPath, MethodCall{QString::fromLatin1(quitMethod), {}}, handOverLimit);
            co_await std::move(call);
        } catch (const std::exception &error) {
            log.e(u"Another instance is running but did not answer: " + QString::fromUtf8(error.what()));
            co_return 1;
        }
        log.i(QStringLiteral("Asked the running instance to quit"));
        co_return 0;
    }
    if (!options.links.isEmpty()) {
        try {
            QCoro::Task<QVariant> call = callNativeHost(
                location.socketPath, MethodCall{QString::fromLatin1(openLinkMethod), options.links.first()}, handOverLimit);
            co_await std::move(call);
        } catch (const std::exception &error) {
            log.e(u"Another instance is running but did not answer: " + QString::fromUtf8(error.what()));
            co_return 1;
        }
        log.i(QStringLiteral("Another instance is running; handed the link over to it"));
        co_return 0;
    }
    if (options.background) {
        // An autostart while the kiosk already runs (a second session start, a restart of
        // the agent): the running one stays as the user left it.
        log.i(QStringLiteral("Another instance is running; nothing to do in the background"));
        co_return 0;
    }
    co_return co_await handOverToRunningInstance(std::move(location), log);
}

QCoro::Task<int> InteractiveStartup::handOverToRunningInstance(NativeHostSocketLocation location, LogWriter &log)
{
    try {
        QCoro::Task<QVariant> call =
            callNativeHost(location.socketPath, MethodCall{QString::fromLatin1(showMainWindowMethod), {}}, handOverLimit);
        co_await std::move(call);
    } catch (const std::exception &error) {
        log.e(u"Another instance is running but did not answer: " + QString::fromUtf8(error.what()));
        co_return 1;
    }
    log.i(QStringLiteral("Another instance is running; asked it to show its window"));
    co_return 0;
}

void InteractiveStartup::setNotificationsFactory(std::function<std::unique_ptr<LocalNotificationsService>()> factory)
{
    m_notificationsFactory = std::move(factory);
}

void InteractiveStartup::setAppFactory(std::function<std::unique_ptr<KioskApp>()> factory)
{
    m_appFactory = std::move(factory);
}

QQuickWindow *InteractiveStartup::mainWindow() const
{
    return m_app ? m_app->window() : nullptr;
}

QCoro::Task<void> InteractiveStartup::start(AppConfigurationService &configuration, ServerApi &api)
{
    const QPointer<InteractiveStartup> self(this);
    const QPointer<AppConfigurationService> configurationGuard(&configuration);
    const QPointer<ServerApi> apiGuard(&api);

    // 1. The toolkit exists (the application object); KioskApp chooses the controls' style
    // before its engine loads. The platform the user interface is made for is decided once.
    m_logger->d(u"Target platform: " + targetPlatformName(decideTargetPlatform()));
    if (const QString inputMethod = describeWaylandInputMethod(waylandInputMethodDecision()); !inputMethod.isEmpty())
        m_logger->i(inputMethod);

    // 2. The UI settings (branding).
    QCoro::Task<UiSettingsModel> reading = api.getUiSettings();
    const UiSettingsModel settings = co_await std::move(reading);
    if (!self || !configurationGuard || !apiGuard)
        co_return;

    // 3. The main window, prepared but not shown.
    co_await prepareWindow(settings);
    if (!self || !configurationGuard || !apiGuard)
        co_return;

    // 4. The native host channel's handler; calls that came in meanwhile are answered now.
    m_channel->setMethodCallHandler([this](const MethodCall &call) { return handleHostCall(call); });

    // 5. Desktop notifications.
    m_notifications = m_notificationsFactory();

    // 6. The shared services and the user interface. No native host decides otherwise here,
    // so the window shows at start, unless started in the background.
    registerServices(configuration, api);
    m_app->run();
    m_started = true;
    if (m_app->window()) {
        m_closePolicy = std::make_unique<WindowClosePolicy>(m_app->window(), m_background, m_app->state().tray());
    }
    if (m_background && m_startLinks.isEmpty())
        m_logger->i(QStringLiteral("Started in the background; the window shows on request"));
    else
        showMainWindow();
    // A link given with the first start opens once the home screen has the first catalog.
    for (const QString &link : std::as_const(m_startLinks))
        openLink(link);
    Q_EMIT started();
}

QCoro::Task<void> InteractiveStartup::prepareWindow(UiSettingsModel settings)
{
    const QPointer<InteractiveStartup> self(this);
    // Made hidden, with the frame's state and tray; the frame itself is built by run().
    m_app = m_appFactory();
    const Awaitable<void> loaded = m_app->windowLoaded();
    try {
        co_await loaded;
    } catch (const CompleterAbandonedError &) {
        co_return; // the app went while its window was made: start-up is being torn down
    }
    if (!self)
        co_return;
    if (QQuickWindow *window = m_app->window())
        prepareMainWindow(*window, getDefaultWindowOptions(settings));
}

void InteractiveStartup::registerServices(AppConfigurationService &configuration, ServerApi &api)
{
    ServiceRegistry &services = *m_services;
    services.registerInstance<AppConfigurationService>(&configuration);
    services.registerInstance<ServerApi>(&api);
    services.registerLazy<OpenUrlService>([] { return std::make_unique<UrlLauncherService>(); });
    services.registerLazy<PackageInfoService>([] { return std::make_unique<PackageInfoPlusService>(); });
    services.registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
    DesktopNativeHostChannel *channel = m_channel.get();
    services.registerLazy<KioskPlatformService>([channel] { return std::make_unique<DesktopPlatformService>(channel); });
    services.registerInstance<LocalNotificationsService>(m_notifications.get());
    // Failures the screens report (a link that did not open) go to the app's snack bars.
    services.registerInstance<ErrorMessagePresenter>(SnackBarQueue::instance());
    services.registerInstance<DeepLinkQueue>(m_deepLinks.get());
}

QVariant InteractiveStartup::handleHostCall(const MethodCall &call)
{
    if (call.method == QLatin1String(showMainWindowMethod)) {
        m_logger->i(QStringLiteral("The native host asked to show the main window"));
        showMainWindow();
    } else if (call.method == QLatin1String(openLinkMethod)) {
        m_logger->i(QStringLiteral("A second start handed over a link"));
        showMainWindow();
        openLink(call.arguments.typeId() == QMetaType::QString ? call.arguments.toString() : QString());
    } else if (call.method == QLatin1String(quitMethod)) {
        m_logger->i(QStringLiteral("A second start asked the kiosk to quit"));
        // After this call's answer has left: the caller waits for it.
        QTimer::singleShot(200, this, &InteractiveStartup::quitRequested);
    }
    return {};
}

void InteractiveStartup::openLink(const QString &text)
{
    // Whatever the link, the user asked for the kiosk: its window comes to the front.
    if (!m_deepLinks->deliver(text))
        m_logger->w(u"Not a link the kiosk opens: " + quotedForLog(text));
}

void InteractiveStartup::showMainWindow()
{
    if (!m_app || !m_app->window())
        return;
    m_app->windowManager().show();
    m_app->windowManager().focus();
    Q_EMIT mainWindowShown();
}

} // namespace kiosk
