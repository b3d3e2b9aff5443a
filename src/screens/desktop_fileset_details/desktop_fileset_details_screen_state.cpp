// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_fileset_details/desktop_fileset_details_screen_state.h"

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "catalog/fileset_description.h"
#include "l10n/translate.h"
#include "screens/desktop_home/home_banner.h"
#include "services/service_registry.h"
#include "ui/navigation/navigator.h"
#include "ui/open_url.h"
#include "fileset_requests/reporting/report_fileset_status.h"
#include "utils/logging.h"

namespace kiosk {

namespace {

PrefixLogger &detailsLogger()
{
    static const std::unique_ptr<PrefixLogger> logger = getPrefixLogger(QStringLiteral("[Fileset Details Screen] "));
    return *logger;
}

} // namespace

// The API stays null here; initState() looks it up in the service registry.
DesktopFilesetDetailsScreenState::DesktopFilesetDetailsScreenState(QObject *parent)
    : QObject(parent), m_navigator(Navigator::instance()),
      m_reporter([](const FilesetModelBase &fileset) { reportFilesetStatus(fileset); })
{
}

DesktopFilesetDetailsScreenState::DesktopFilesetDetailsScreenState(ServerApi *api, Navigator *navigator,
                                                                   Reporter reporter, QObject *parent)
    : QObject(parent), m_api(api), m_navigator(navigator), m_reporter(std::move(reporter))
{
}

DesktopFilesetDetailsScreenState::~DesktopFilesetDetailsScreenState()
{
    dispose();
}

void DesktopFilesetDetailsScreenState::setFilesetRevisionId(qint64 id)
{
    if (id == m_filesetRevisionId)
        return;
    // Setting the id starts no load; the next fetch reads whatever id is current then.
    m_filesetRevisionId = id;
    Q_EMIT filesetRevisionIdChanged();
}

void DesktopFilesetDetailsScreenState::setRoute(Route *route)
{
    if (m_route.set(route, this, [this] { dispose(); }))
        Q_EMIT routeChanged();
}

int DesktopFilesetDetailsScreenState::bannerStatus() const
{
    return int(m_bannerStatus.value_or(ConnectionStatus::connected));
}

// The task is passed as a parameter, not captured, so it lives in the coroutine's own frame after
// the temporary lambda is gone.
void DesktopFilesetDetailsScreenState::start(QCoro::Task<void> task)
{
    // Started without waiting; a failure outside the daemon family ends up in the log.
    [](QCoro::Task<void> running) -> QCoro::Task<void> {
        try {
            co_await std::move(running);
        } catch (const std::exception &error) {
            detailsLogger().e(QStringLiteral("Unexpected failure"), &error);
        }
    }(std::move(task));
}

void DesktopFilesetDetailsScreenState::initState()
{
    if (m_initialized || m_disposed)
        return;
    m_initialized = true;
    ServiceRegistry::findUnlessGiven(m_api);
    if (!m_api)
        return;
    m_cancelToken = m_api->newCancelToken();
    m_refreshSubscription = connect(m_api, &ServerApi::updated, this, [this](ServerUpdate update) {
        if (m_disposed)
            return;
        updateBanner();
        // Only the catalog matters here; user notifications and the like are not reloads.
        if (update == ServerUpdate::appList)
            start(fetchFilesetDetails());
    });
    updateBanner();
}

void DesktopFilesetDetailsScreenState::onFirstFrame()
{
    if (!m_initialized || m_disposed || m_firstFrameSeen || !m_api)
        return;
    m_firstFrameSeen = true;
    start(fetchFilesetDetails());
}

void DesktopFilesetDetailsScreenState::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    disconnect(m_refreshSubscription);
    m_route.release();
    if (m_cancelToken)
        m_cancelToken->cancel();
}

void DesktopFilesetDetailsScreenState::setLoadState(bool loading, std::optional<ApiErrorMessage> error,
                                                    std::optional<FilesetDetailsModel> details)
{
    m_isLoading = loading;
    m_errorMessage = error;
    m_filesetDetails = std::move(details);
    FilesetDetailsContent *oldContent = m_content;
    m_content = m_filesetDetails ? new FilesetDetailsContent(*m_filesetDetails, texts(), this) : nullptr;
    m_fileset = QVariant();
    if (m_filesetDetails) {
        FilesetModel entry;
        static_cast<FilesetModelBase &>(entry) = *m_filesetDetails;
        m_fileset = QVariant::fromValue(withOwnIconText(std::move(entry)));
    }
    Q_EMIT loadStateChanged();
    // After the view has let go of them.
    if (oldContent)
        oldContent->deleteLater();
}

QCoro::Task<void> DesktopFilesetDetailsScreenState::fetchFilesetDetails()
{
    if (m_disposed || !m_api)
        co_return;
    // The screen can be destroyed while the request is awaited. After the wait, self must be
    // tested before any member, m_disposed included.
    const QPointer<DesktopFilesetDetailsScreenState> self(this);
    ++m_runningLoads;
    setLoadState(true, std::nullopt, std::nullopt);
    std::exception_ptr passOn;
    try {
        FilesetDetailsModel details = co_await m_api->getFilesetDetails(m_filesetRevisionId, m_cancelToken);
        if (!self || m_disposed)
            co_return;
        // Passes the loading flag through unchanged, since another load may still be running; the
        // count below decides when it clears.
        setLoadState(m_isLoading, std::nullopt, details);
        m_reporter(details);
    } catch (const ServerApiCancelledException &) {
    } catch (const ServerApiDeviceLockedException &) {
        if (self && !m_disposed)
            redirectToHomeScreen();
    } catch (const ServerApiNotFoundException &) {
        if (self && !m_disposed)
            redirectToHomeScreen();
    } catch (const ServerApiException &) {
        if (self && !m_disposed)
            setLoadState(m_isLoading, ApiErrorMessage::failedToFetchData, std::nullopt);
    } catch (...) {
        // Held back so that the count and banner are settled first, then rethrown to whoever
        // awaits this load, such as start().
        passOn = std::current_exception();
    }
    if (self && !m_disposed) {
        // With two loads running, the first to end takes the count from 2 to 1 and the indicator
        // stays; the second reaches 0 and clears it. The decrement must come first in the
        // condition so it happens whatever the flag says.
        if (--m_runningLoads == 0 && m_isLoading) {
            m_isLoading = false;
            Q_EMIT loadStateChanged();
        }
        updateBanner();
    }
    if (passOn)
        std::rethrow_exception(passOn);
}

void DesktopFilesetDetailsScreenState::redirectToHomeScreen()
{
    if (m_navigator)
        m_navigator->redirectToHomeScreen();
}

bool DesktopFilesetDetailsScreenState::openLink(const QString &link)
{
    if (m_disposed || !isUrl(link))
        return false;
    start(openUrl(this, link));
    return true;
}

void DesktopFilesetDetailsScreenState::updateBanner()
{
    const std::optional<ConnectionStatus> status =
        m_api ? homeBannerStatus(m_api->connectionStatus(), m_api->controllerState(), m_api->linkHasFailed())
              : std::nullopt;
    if (status == m_bannerStatus)
        return;
    m_bannerStatus = status;
    Q_EMIT bannerChanged();
}

const TranslateTexts &DesktopFilesetDetailsScreenState::texts() const
{
    return *Translate::instance();
}

} // namespace kiosk
