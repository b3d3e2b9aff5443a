// The management server's web calls of TessdServerApi: HTTPS GET requests that present the
// client credential of the daemon's latest Security message (HttpClient).

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/tessd_api_cancel_token.h"
#include "api/handle_request_errors.h"
#include "api/http_get.h"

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

// What a web call waits for before it builds its address: the controller state where it
// needs one, the credential and the configuration, each wait raced against the token. The
// daemon API may be gone after any of them.
QCoro::Task<TessdAppConfiguration> webCallPrerequisites(TessdServerApi *api, CancelTokenPtr token, bool needState)
{
    const QPointer<TessdServerApi> self(api);
    if (needState) {
        co_await api->stateReceivedOrCancelled(token);
        if (!self)
            throw ServerApiCancelledException();
    }
    co_await api->securityReceivedOrCancelled(token);
    if (!self)
        throw ServerApiCancelledException();
    const TessdAppConfiguration configuration = co_await api->getConfiguration();
    if (!self)
        throw ServerApiCancelledException();
    co_return configuration;
}

QCoro::Task<HttpResponse> get(TessdServerApi &api, const QUrl &url, HttpCancelToken *cancelToken)
{
    HttpClient &client = api.httpClient();
    return handleRequestErrors(httpGet(client.manager(), client.request(url), cancelToken), &api.deviceLockedState());
}

} // namespace

QCoro::Task<VppInvitesModel> TessdServerApi::getVppInvites(CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    const TessdAppConfiguration configuration = co_await webCallPrerequisites(this, token, true);
    if (!self)
        throw ServerApiCancelledException();
    if (!m_controllerState || !m_controllerState->inventorySettings)
        co_return VppInvitesModel{};

    const QUrl url = serverAddress(configuration, *m_controllerState->inventorySettings,
                                   devicePath(*m_controllerState, u"/users-to-invite"));
    const HttpResponse response = co_await get(*this, url, httpCancelTokenOf(token));
    co_return VppInvitesModel::fromJson(response.object());
}

QCoro::Task<OrganizationInformationModel> TessdServerApi::getOrganizationInformation()
{
    // No wait for the state: the locked-device notice that asks opens only after one came.
    const QPointer<TessdServerApi> self(this);
    const TessdAppConfiguration configuration = co_await webCallPrerequisites(this, {}, false);
    if (!self)
        throw ServerApiCancelledException();
    if (!m_controllerState || !m_controllerState->inventorySettings)
        throw ServerApiException(serverUrlNotKnown());

    const QUrl url =
        serverAddress(configuration, *m_controllerState->inventorySettings, QStringLiteral("/api/organization_info"));
    const HttpResponse response = co_await get(*this, url, nullptr);
    co_return OrganizationInformationModel::fromJson(response.object());
}

QCoro::Task<InformationScreenModel> TessdServerApi::getGeneralInformation(CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    const TessdAppConfiguration configuration = co_await webCallPrerequisites(this, token, true);
    if (!self)
        throw ServerApiCancelledException();
    if (!m_controllerState || !m_controllerState->inventorySettings)
        throw ServerApiException(serverUrlNotKnown());

    const QUrl url = serverAddress(configuration, *m_controllerState->inventorySettings,
                                   devicePath(*m_controllerState, u"/information"));
    const HttpResponse response = co_await get(*this, url, httpCancelTokenOf(token));
    co_return InformationScreenModel::fromJson(response.object());
}

} // namespace kiosk
