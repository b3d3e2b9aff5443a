/*
 * Supplies a home screen with the number of filesets in the catalog, the UI settings and the
 * verify command. Start-up finds the daemon API, subscribes to its updates and reads the list;
 * each app list update reads it again. The requests are coroutines, and the screen may be
 * destroyed while one waits, so they hold guarded pointers and check them after resuming. Failures
 * are logged and end here; none reaches the caller.
 */
#include "app/placeholder_home_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "app/kiosk_app_state.h"
#include "services/service_registry.h"
#include "l10n/translate.h"
#include "ui/check_connection.h"
#include "utils/logging.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "window/desktop_system_tray.h"
#include "window/desktop_window_manager.h"

namespace kiosk {

PlaceholderHomeState::PlaceholderHomeState(QObject *parent) : QObject(parent) {}

PlaceholderHomeState::PlaceholderHomeState(ServerApi *api, QObject *parent) : QObject(parent), m_api(api) {}

PlaceholderHomeState::~PlaceholderHomeState()
{
    // Ends list requests still waiting. The token is null when start() never got past its check.
    if (m_token)
        m_token->cancel();
}

void PlaceholderHomeState::componentComplete()
{
    // An API passed to the constructor takes precedence over the registry's, and the registry is
    // asked only when one is current.
    if (!m_api && ServiceRegistry::hasCurrent())
        m_api = ServiceRegistry::current().find<ServerApi>();
    start();
}

void PlaceholderHomeState::start()
{
    // Without an API the started flag stays unset, so a later call can still succeed. Once set, it
    // prevents a second subscription, which would read the list twice per update.
    if (m_started || !m_api)
        return;
    m_started = true;
    // All list requests share this one token, so a single cancel in the destructor reaches every
    // one of them.
    m_token = m_api->newCancelToken();
    connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
        if (update == ServerUpdate::appList)
            reload();
    });
    reload();
}

void PlaceholderHomeState::setFilesetCount(int count)
{
    // Reading the same number again emits nothing: 12 followed by 12 is silent, 12 followed by 13
    // signals once.
    if (count == m_filesetCount)
        return;
    m_filesetCount = count;
    Q_EMIT filesetCountChanged();
}

QCoro::Task<void> PlaceholderHomeState::reload()
{
    const QPointer<PlaceholderHomeState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    // Cancellation is caught before the general handler and ignored: the destructor causes it, so
    // no member may be touched there, and the last count is left as it is.
    try {
        const QList<FilesetModel> filesets = co_await api->getFilesetsList(m_token);
        if (!self)
            co_return;
        setFilesetCount(int(filesets.size()));
    } catch (const ServerApiCancelledException &) {
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logger().d(u"The catalog could not be read: " + QString::fromUtf8(error.what()));
        // -1 marks a failed read, which keeps it apart from 0, a catalog that was read and is
        // empty.
        setFilesetCount(-1);
    }
}

void PlaceholderHomeState::applyUiSettings(KioskAppState *appState, DesktopSystemTray *tray,
                                           DesktopWindowManager *windowManager)
{
    // The raw pointers become QPointer parameters, which the coroutine keeps in its own frame, so
    // each turns null if its object is destroyed during the wait.
    loadUiSettings(appState, tray, windowManager);
}

QCoro::Task<void> PlaceholderHomeState::loadUiSettings(QPointer<KioskAppState> appState, QPointer<DesktopSystemTray> tray,
                                                       QPointer<DesktopWindowManager> windowManager)
{
    const QPointer<PlaceholderHomeState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    try {
        const UiSettingsModel settings = co_await api->getUiSettings();
        if (!self)
            co_return;
        // Each target is checked separately, since one may be gone while the others still need the
        // new settings.
        if (appState)
            appState->onChangeUiSettings(settings);
        if (tray)
            tray->setUiSettings(settings);
        if (windowManager)
            windowManager->setTitle(settings.kioskAppName);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logger().w(QStringLiteral("The UI settings could not be read"), &error);
    }
}

void PlaceholderHomeState::verify()
{
    // The command is sent only from this callback, so checkConnection controls whether it goes
    // out.
    checkConnection(this, [this] { sendVerify(); });
}

QCoro::Task<void> PlaceholderHomeState::sendVerify()
{
    const QPointer<PlaceholderHomeState> self(this);
    const QPointer<ServerApi> api = m_api;
    if (!api)
        co_return;
    const Translate &texts = *Translate::instance();
    try {
        co_await api->verifyDevice();
        // verifyDevice() takes no cancel token, so this check alone keeps a destroyed screen from
        // being used as the snack bar's context.
        if (!self)
            co_return;
        showSnackBar(this, texts.verificationSent(), SnackBarType::success);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        logger().w(QStringLiteral("The verify command could not be sent"), &error);
        showSnackBar(this, texts.verificationFailed(), SnackBarType::error);
    }
}

} // namespace kiosk
