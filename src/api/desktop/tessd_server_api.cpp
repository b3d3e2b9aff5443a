// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/tessd_server_api.h"

#include "api/desktop/wire/missing_message_body.h"
#include "api/desktop/link/tessd_api_cancel_token.h"
#include "api/desktop/store/tessd_desktop_information.h"
#include "data/ui_settings_file.h"
#include "utils/json_reader.h"

#include <stdexcept>
#include <utility>

namespace kiosk {

TessdServerApi::TessdServerApi(AppConfigurationService *configurationService, QObject *parent)
    : TessdServerApi(configurationService, std::make_unique<IpAddressFinder>(), parent)
{
}

TessdServerApi::TessdServerApi(AppConfigurationService *configurationService,
                               std::unique_ptr<IpAddressFinder> ipAddressFinder, QObject *parent)
    : ServerApi(parent),
      m_logger(getPrefixLogger(QStringLiteral("[TESSD] "))),
      m_configuration(configurationService),
      m_connection(&m_configuration),
      m_webClient(&m_catalog, &m_configuration, &m_deviceLockedState),
      m_ipAddressFinder(std::move(ipAddressFinder))
{
    m_connection.setEnvelopeHandler([this](MsgWrapper &&envelope) { dispatch(std::move(envelope)); });
    m_connection.setFilesetReuse(&m_catalog.recordReuse());
    connect(&m_connection, &TessdConnection::opened, this, [this] {
        addToStreamIfListening(ServerUpdate::appList);
        addToStreamIfListening(ServerUpdate::userNotifications);
    });
    connect(&m_connection, &TessdConnection::attemptFailed, this, [this] {
        // Told once: the screens show the failure; later attempts change nothing for them.
        if (std::exchange(m_linkFailed, true))
            return;
        addToStreamIfListening(ServerUpdate::appList);
    });
    connect(&m_connection, &TessdConnection::closed, this, [this] {
        m_linkFailed = true;
        m_catalog.resetPendingOperations();
        addToStreamIfListening(ServerUpdate::appList);
    });
    connect(&m_catalog, &TessdCatalogStore::stateTaken, this, [this] { addToStreamIfListening(ServerUpdate::appList); });
    // Not waited for; the fileset stays pending meanwhile.
    m_catalog.setInstallAgain([this](qint64 filesetRevisionId) { installFileset(filesetRevisionId); });
}

TessdServerApi::~TessdServerApi() = default;

void TessdServerApi::init()
{
    // The flag is set before the parts start, so a second call throws even if the first one failed
    // halfway.
    if (m_initialized)
        throw std::logic_error("TessdServerApi::init called twice");
    m_initialized = true;
    m_configuration.follow();
    m_connection.start();
}

QCoro::Task<void> TessdServerApi::waitForTessdConnection()
{
    // Waits for the first state and nothing else: no token can end the wait, and unlike
    // stateReceivedOrCancelled it makes no device check.
    const Awaitable<void> received = m_catalog.stateReceived();
    co_await received;
}

QCoro::Task<void> TessdServerApi::disconnectFromTessd()
{
    co_await m_connection.stop();
}

ConnectionStatus TessdServerApi::connectionStatus() const
{
    // Needs both values, because the socket can be open before any state has arrived.
    return connectionStatusOf(m_catalog.controllerState(), m_connection.isConnected());
}

QCoro::Task<void> TessdServerApi::stateReceivedOrCancelled(CancelTokenPtr token)
{
    // Not a coroutine itself: it passes on the catalog's task, with the locked state for the
    // device check that follows the wait.
    return m_catalog.stateReceivedOrCancelled(std::move(token), m_deviceLockedState);
}

QCoro::Task<void> TessdServerApi::securityReceivedOrCancelled(CancelTokenPtr token)
{
    return m_webClient.securityReceivedOrCancelled(std::move(token));
}

// ---- What the daemon sends (the answers to requests are the connection's) -----------------

void TessdServerApi::dispatch(MsgWrapper &&envelope)
{
    switch (envelope.msgType) {
    case MsgType::controllerState:
        // A state message without a body leaves the catalog as it was, whereas a security message
        // without one throws to the connection, which called this handler.
        if (!envelope.controllerState) {
            m_logger->e(QStringLiteral("Received controllerState message without state, ignoring"));
            return;
        }
        m_catalog.takeState(std::move(*envelope.controllerState), m_connection.isConnected());
        return;
    case MsgType::security:
        if (!envelope.security)
            throw MissingMessageBody(envelope.msgType);
        m_webClient.setCredential(*envelope.security);
        return;
    // Only announces that something is new; the notifications themselves are fetched with
    // getUserNotifications.
    case MsgType::newUserNotifications:
        addToStreamIfListening(ServerUpdate::userNotifications);
        return;
    default:
        m_logger->e(u"Received unexpected message type: " + printable(envelope.msgType) + u", ignoring");
        return;
    }
}

// ---- Commands ------------------------------------------------------------------------------

QCoro::Task<void> TessdServerApi::sendFilesetCommand(qint64 filesetRevisionId, MsgType type,
                                                      std::function<void(qint64)> onSent)
{
    return sendFilesetCommand(QList<qint64>{filesetRevisionId}, type, std::move(onSent));
}

QCoro::Task<void> TessdServerApi::sendFilesetCommand(QList<qint64> filesetRevisionIds, MsgType type,
                                                      std::function<void(qint64)> onSent)
{
    // The daemon gets its own records back, exactly as it last sent them; nothing is sent
    // when one of them is not known.
    QList<KioskFileset> filesets;
    filesets.reserve(filesetRevisionIds.size());
    for (const qint64 filesetRevisionId : filesetRevisionIds) {
        const KioskFileset *fileset = m_catalog.filesets().find(filesetRevisionId);
        if (!fileset)
            throw ServerApiException(u"fileset (id:" + QString::number(filesetRevisionId) + u") not found");
        filesets.append(*fileset);
    }

    MsgWrapper envelope(type);
    switch (type) {
    case MsgType::installReq: envelope.installReq = InstallRequest{filesets}; break;
    case MsgType::uninstallReq: envelope.uninstallReq = UninstallRequest{filesets}; break;
    case MsgType::reinstallReq: envelope.reinstallReq = ReinstallRequest{filesets}; break;
    default: throw std::logic_error("not a fileset command");
    }
    // Named before the co_await: g++ 12 destroys a capturing lambda temporary written inside
    // a co_await expression twice.
    std::function<void()> markSent = [onSent = std::move(onSent), filesetRevisionIds] {
        for (const qint64 id : filesetRevisionIds)
            onSent(id);
    };
    co_await m_connection.send(std::move(envelope), std::move(markSent));
}

QCoro::Task<std::optional<QString>> TessdServerApi::installFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Installing fileset " + QString::number(filesetRevisionId) + u"..."; });
    co_await sendFilesetCommand(filesetRevisionId, MsgType::installReq,
                                [this](qint64 id) { filesetRequest(id)->requestInstallation(); });
    co_return std::nullopt;
}

QCoro::Task<void> TessdServerApi::installFilesets(QList<qint64> filesetRevisionIds)
{
    m_logger->v([&filesetRevisionIds]() -> QString {
        return u"Installing " + QString::number(filesetRevisionIds.size()) + u" filesets...";
    });
    co_await sendFilesetCommand(std::move(filesetRevisionIds), MsgType::installReq,
                                [this](qint64 id) { filesetRequest(id)->requestInstallation(); });
}

QCoro::Task<void> TessdServerApi::uninstallFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Uninstalling fileset " + QString::number(filesetRevisionId) + u"..."; });
    co_await sendFilesetCommand(filesetRevisionId, MsgType::uninstallReq,
                                [this](qint64 id) { filesetRequest(id)->requestUninstallation(); });
}

QCoro::Task<void> TessdServerApi::reinstallFileset(qint64 filesetRevisionId)
{
    m_logger->v([filesetRevisionId]() -> QString { return u"Re-installing fileset " + QString::number(filesetRevisionId) + u"..."; });
    co_await sendFilesetCommand(filesetRevisionId, MsgType::reinstallReq,
                                [this](qint64 id) { filesetRequest(id)->requestInstallation(); });
}

QCoro::Task<void> TessdServerApi::verifyDevice()
{
    // A bare message with no body, request id or callback: completion says that send() finished,
    // not how the check turned out.
    co_await m_connection.send(MsgWrapper(MsgType::verifyReq), {});
}

QCoro::Task<void> TessdServerApi::ackUserNotification(const QString &userName, qint64 messageId)
{
    m_logger->v([&]() -> QString {
        return u"Sending ACK to user notification #" + QString::number(messageId) + u" for " + userName + u"...";
    });
    MsgWrapper envelope(MsgType::ackUserNotificationReq);
    // userName is a reference to the caller's string, so it is copied into the envelope before the
    // coroutine can suspend.
    envelope.ackUserNotificationReq = AckUserNotificationRequest{userName, messageId};
    co_await m_connection.send(std::move(envelope), {});
}

// ---- Queries answered from the latest controller state ----------------------------------

QCoro::Task<QList<FilesetModel>> TessdServerApi::getFilesetsList(CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    co_await stateReceivedOrCancelled(std::move(token));
    // Reading m_catalog would touch a destroyed object here, so the caller gets the cancelled
    // exception instead.
    if (!self)
        throw ServerApiCancelledException();
    co_return m_catalog.filesetModels();
}

QCoro::Task<QList<FilesetCategoryModel>> TessdServerApi::getCategories()
{
    const QPointer<TessdServerApi> self(this);
    // The empty token means that a caller cannot cancel this wait.
    co_await stateReceivedOrCancelled({});
    if (!self)
        throw ServerApiCancelledException();
    co_return m_catalog.categories();
}

QCoro::Task<FilesetDetailsModel> TessdServerApi::getFilesetDetails(qint64 filesetRevisionId, CancelTokenPtr token)
{
    const QPointer<TessdServerApi> self(this);
    co_await stateReceivedOrCancelled(std::move(token));
    if (!self)
        throw ServerApiCancelledException();
    // The id is looked up only after the wait, so a screen may ask before the first state has
    // come.
    co_return m_catalog.details(filesetRevisionId);
}

// ---- Exchanges with the daemon ------------------------------------------------------------

QCoro::Task<GetUserNotificationsResponse> TessdServerApi::getUserNotifications(const QString &userName)
{
    m_logger->v([&]() -> QString { return u"Requesting available user notifications for " + userName + u"..."; });
    // Named before the co_await (see sendFilesetCommand).
    std::function<MsgWrapper(qint64)> request = [userName](qint64 requestId) {
        MsgWrapper envelope(MsgType::getUserNotificationsReq);
        envelope.getUserNotificationsReq = GetUserNotificationsRequest{requestId, userName};
        return envelope;
    };
    co_return co_await m_connection.exchange<GetUserNotificationsResponse>(std::move(request));
}

QCoro::Task<DesktopInformationModel> TessdServerApi::getDesktopGeneralInformation(CancelTokenPtr token)
{
    // While the daemon is away the last answer is better than a time-out.
    if (!m_connection.isConnected() && m_desktopInformation)
        co_return std::as_const(*m_desktopInformation);

    const QPointer<TessdServerApi> self(this);
    // Declared outside the try block because both results are used after it.
    std::optional<TessdAppConfiguration> configuration;
    std::optional<ClientStatusResponse> response;
    try {
        configuration = co_await getConfiguration();
        if (!self)
            throw ServerApiCancelledException();
        std::function<MsgWrapper(qint64)> request = [](qint64 requestId) {
            MsgWrapper envelope(MsgType::clientStatusReq);
            envelope.clientStatusReq = ClientStatusRequest{requestId};
            return envelope;
        };
        response = co_await m_connection.exchange<ClientStatusResponse>(std::move(request));
        if (!self)
            throw ServerApiCancelledException();
    } catch (...) {
        // The token is not handed to the waits above, so cancelling does not shorten them; it only
        // turns their outcome, failure here or success below, into the cancelled exception. The
        // token is held by the coroutine, so this check works even when the API object is gone.
        if (token && token->isCancelled())
            throw ServerApiCancelledException();
        throw;
    }
    if (token && token->isCancelled())
        throw ServerApiCancelledException();
    // object() is valid only for a JSON object, so a list or a number as status is reported as a
    // type error first.
    if (!response->clientStatus.isObject())
        throw JsonTypeError(QStringLiteral("clientStatusJson"), QStringLiteral("an object"), QStringLiteral("another value"));

    const QString address = m_ipAddressFinder ? m_ipAddressFinder->findMyIp() : QString();
    // Replaced only after a complete success; a failed call keeps the earlier answer for the time
    // without a connection.
    m_desktopInformation = desktopInformationFrom(*configuration, response->clientStatus.object(), address);
    co_return std::as_const(*m_desktopInformation);
}

// ---- Local data --------------------------------------------------------------------------

// QCoro moves from a non-const lvalue given to co_return, which would empty the cache:
// std::as_const makes it a copy.
QCoro::Task<UiSettingsModel> TessdServerApi::getUiSettings()
{
    if (m_uiSettings)
        co_return std::as_const(*m_uiSettings);
    const QPointer<TessdServerApi> self(this);
    const std::optional<UiSettingsModel> fromFile = co_await getUiSettingsFromFile();
    const UiSettingsModel settings = fromFile.value_or(defaultUiSettings());
    // The settings are local by now, so the caller still gets them when the object is gone; only
    // the cache is skipped.
    if (!self)
        co_return settings;
    // Two calls may both find the cache empty and read the file. The first to finish fills it and
    // the second returns that same value.
    if (!m_uiSettings)
        m_uiSettings = settings;
    co_return std::as_const(*m_uiSettings);
}

QCoro::Task<TessdAppConfiguration> TessdServerApi::getConfiguration()
{
    return m_configuration.get();
}

CancelTokenPtr TessdServerApi::newCancelToken()
{
    // The web calls look for this concrete type to find the HTTP token that aborts a running
    // request.
    return std::make_shared<TessdApiCancelToken>();
}

// ---- The management server ----------------------------------------------------------------

QCoro::Task<VppInvitesModel> TessdServerApi::getVppInvites(CancelTokenPtr token)
{
    return m_webClient.getVppInvites(std::move(token));
}

QCoro::Task<OrganizationInformationModel> TessdServerApi::getOrganizationInformation()
{
    return m_webClient.getOrganizationInformation();
}

QCoro::Task<InformationScreenModel> TessdServerApi::getGeneralInformation(CancelTokenPtr token)
{
    return m_webClient.getGeneralInformation(std::move(token));
}

} // namespace kiosk
