// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/web/management_web_client.h"

#include "api/awaitable_or_cancelled.h"
#include "api/desktop/link/tessd_api_cancel_token.h"
#include "api/desktop/store/tessd_catalog_store.h"
#include "api/desktop/store/tessd_configuration_cache.h"
#include "api/device_locked_state.h"
#include "api/handle_request_errors.h"
#include "api/http_get.h"
#include "api/server_api_exception.h"

#include <QUrl>

namespace kiosk {

namespace {

QString serverUrlNotKnown() { return QStringLiteral("Server URL not known"); }

// The HTTP side of a cancel token: cancelling the token also aborts the request.
HttpCancelToken *httpCancelTokenOf(const CancelTokenPtr &token)
{
    const auto *tessdToken = dynamic_cast<const TessdApiCancelToken *>(token.get());
    return tessdToken ? tessdToken->httpCancelToken() : nullptr;
}

// "https://" + the configured server + ":" + the state's server port + path. Without a port
// (or with a server name or port that make no address) the call cannot be made.
QUrl serverAddress(const TessdAppConfiguration &configuration, const DjangoServerData &inventorySettings,
                   const QString &encodedPath)
{
    const std::optional<std::int64_t> port = inventorySettings.serverSslPort;
    if (!port || *port < 1 || *port > 65535)
        throw ServerApiException(serverUrlNotKnown());
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(configuration.server, QUrl::StrictMode);
    url.setPort(int(*port));
    url.setPath(encodedPath, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw ServerApiException(serverUrlNotKnown());
    return url;
}

// "/kiosk/v2/desktop/" + the device id + suffix. The id is encoded as one path segment, so
// whatever it holds it cannot lead the request (and the credential) to another endpoint.
QString devicePath(const ControllerState &state, QStringView suffix)
{
    if (!state.deviceId)
        throw ServerApiException(QStringLiteral("Device ID not known"));
    return u"/kiosk/v2/desktop/" + QString::fromLatin1(QUrl::toPercentEncoding(*state.deviceId)) + suffix;
}

// The state's server data, or the failure of a call that cannot be made without it.
const ControllerState &stateWithServerData(const TessdCatalogStore *catalog)
{
    if (!catalog || !catalog->controllerState() || !catalog->controllerState()->inventorySettings)
        throw ServerApiException(serverUrlNotKnown());
    return *catalog->controllerState();
}

QCoro::Task<HttpResponse> get(HttpClient &client, const QUrl &url, HttpCancelToken *cancelToken,
                              DeviceLockedState *deviceLockedState)
{
    return handleRequestErrors(httpGet(client.manager(), client.request(url), cancelToken), deviceLockedState);
}

} // namespace

ManagementWebClient::ManagementWebClient(TessdCatalogStore *catalog, TessdConfigurationCache *configuration,
                                         DeviceLockedState *deviceLockedState, QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[TESSD] ")))
    , m_catalog(catalog)
    , m_configuration(configuration)
    , m_deviceLockedState(deviceLockedState)
{
}

void ManagementWebClient::setCredential(const Security &security)
{
    // Kept, not parsed: the TLS settings are built by the first web call.
    m_httpClient.setClientCredential(security.certificate.toUtf8(), security.privateKey.toUtf8());
    m_securityReceived.complete();
}

QCoro::Task<void> ManagementWebClient::securityReceivedOrCancelled(CancelTokenPtr token)
{
    const QPointer<ManagementWebClient> self(this);
    try {
        co_await awaitableOrCancelled(std::move(token), m_securityReceived.awaitable());
    } catch (const CompleterAbandonedError &) {
        throw ServerApiCancelledException();
    }
    if (!self)
        throw ServerApiCancelledException();
}

// What a web call waits for before it builds its address: the controller state where it
// needs one, the credential and the configuration, each wait raced against the token. The
// client and the parts it uses may be gone after any of them.
QCoro::Task<TessdAppConfiguration> ManagementWebClient::prerequisites(CancelTokenPtr token, bool needState)
{
    const QPointer<ManagementWebClient> self(this);
    if (needState) {
        if (!m_catalog || !m_deviceLockedState)
            throw ServerApiCancelledException();
        co_await m_catalog->stateReceivedOrCancelled(token, *m_deviceLockedState);
        if (!self)
            throw ServerApiCancelledException();
    }
    co_await securityReceivedOrCancelled(token);
    if (!self || !m_configuration)
        throw ServerApiCancelledException();
    const TessdAppConfiguration configuration = co_await m_configuration->get();
    if (!self)
        throw ServerApiCancelledException();
    co_return configuration;
}

QCoro::Task<VppInvitesModel> ManagementWebClient::getVppInvites(CancelTokenPtr token)
{
    const QPointer<ManagementWebClient> self(this);
    const TessdAppConfiguration configuration = co_await prerequisites(token, true);
    if (!self)
        throw ServerApiCancelledException();
    if (!m_catalog || !m_catalog->controllerState() || !m_catalog->controllerState()->inventorySettings)
        co_return VppInvitesModel{};
    const ControllerState &state = *m_catalog->controllerState();
    const QUrl url = serverAddress(configuration, *state.inventorySettings, devicePath(state, u"/users-to-invite"));
    const HttpResponse response = co_await get(m_httpClient, url, httpCancelTokenOf(token), m_deviceLockedState);
    co_return VppInvitesModel::fromJson(response.object());
}

QCoro::Task<OrganizationInformationModel> ManagementWebClient::getOrganizationInformation()
{
    const QPointer<ManagementWebClient> self(this);
    const TessdAppConfiguration configuration = co_await prerequisites({}, false);
    if (!self)
        throw ServerApiCancelledException();
    const ControllerState &state = stateWithServerData(m_catalog);
    const QUrl url = serverAddress(configuration, *state.inventorySettings, QStringLiteral("/api/organization_info"));
    const HttpResponse response = co_await get(m_httpClient, url, nullptr, m_deviceLockedState);
    co_return OrganizationInformationModel::fromJson(response.object());
}

QCoro::Task<InformationScreenModel> ManagementWebClient::getGeneralInformation(CancelTokenPtr token)
{
    const QPointer<ManagementWebClient> self(this);
    const TessdAppConfiguration configuration = co_await prerequisites(token, true);
    if (!self)
        throw ServerApiCancelledException();
    const ControllerState &state = stateWithServerData(m_catalog);
    const QUrl url = serverAddress(configuration, *state.inventorySettings, devicePath(state, u"/information"));
    const HttpResponse response = co_await get(m_httpClient, url, httpCancelTokenOf(token), m_deviceLockedState);
    co_return InformationScreenModel::fromJson(response.object());
}

} // namespace kiosk
