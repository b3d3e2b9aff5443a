#pragma once

#include "api/desktop/http_client.h"
#include "api/desktop/ip_address_finder.h"
#include "api/desktop/pending_requests.h"
#include "api/desktop/tessd_protocol.h"
#include "api/fileset_installation_status_adjuster.h"
#include "api/server_api.h"
#include "services/app_configuration/app_configuration_service.h"
#include "utils/async/completer.h"
#include "utils/insertion_ordered_map.h"
#include "utils/json_document.h"
#include "utils/logging.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

class TessdKioskMessageTransformer;

// The kiosk's one link to the daemon: a TCP connection to the local host that is kept open
// for the whole run (reconnecting whenever it drops), the latest controller state and the
// filesets it listed, one installation-status tracker per fileset revision, the client
// credential for the management server, and the update signal the screens reload on.
class TessdServerApi : public ServerApi, public FilesetInstallationStatusAdjuster {
    Q_OBJECT
public:
    static constexpr auto host = "localhost";
    static constexpr int retryDelayMs = 3000;

    explicit TessdServerApi(AppConfigurationService *configurationService, QObject *parent = nullptr);
    TessdServerApi(AppConfigurationService *configurationService, std::unique_ptr<IpAddressFinder> ipAddressFinder,
                   QObject *parent = nullptr);
    ~TessdServerApi() override;

    // Starts following the configuration and the connection loop; call once.
    void init();

    // ---- ServerApi ------------------------------------------------------------------------
    QCoro::Task<void> waitForTessdConnection() override;
    QCoro::Task<void> disconnectFromTessd() override;
    ConnectionStatus connectionStatus() const override;
    bool socketConnected() const override { return m_socketConnected; }
    const std::optional<ControllerState> &controllerState() const override { return m_controllerState; }
    DeviceLockedState &deviceLockedState() override { return m_deviceLockedState; }

    QCoro::Task<std::optional<QString>> installFileset(qint64 filesetRevisionId) override;
    QCoro::Task<void> uninstallFileset(qint64 filesetRevisionId) override;
    QCoro::Task<void> reinstallFileset(qint64 filesetRevisionId) override;
    QCoro::Task<void> verifyDevice() override;
    QCoro::Task<void> ackUserNotification(const QString &userName, qint64 messageId) override;

    QCoro::Task<QList<FilesetModel>> getFilesetsList(CancelTokenPtr token) override;
    QCoro::Task<QList<FilesetCategoryModel>> getCategories() override;
    QCoro::Task<FilesetDetailsModel> getFilesetDetails(qint64 filesetRevisionId, CancelTokenPtr token) override;

    QCoro::Task<GetUserNotificationsResponse> getUserNotifications(const QString &userName) override;
    QCoro::Task<DesktopInformationModel> getDesktopGeneralInformation(CancelTokenPtr token) override;

    QCoro::Task<UiSettingsModel> getUiSettings() override;
    QCoro::Task<TessdAppConfiguration> getConfiguration() override;
    CancelTokenPtr newCancelToken() override;

    QCoro::Task<VppInvitesModel> getVppInvites(CancelTokenPtr token) override;
    QCoro::Task<OrganizationInformationModel> getOrganizationInformation() override;
    QCoro::Task<InformationScreenModel> getGeneralInformation(CancelTokenPtr token) override;

    // ---- The waits of the operations --------------------------------------------------------
    // The first controller state (raced against the token), then the device check: an
    // enrolled, connected device whose state reports it locked fails with
    // ServerApiDeviceLockedException, one reported missing with ServerApiDeviceMissingException.
    QCoro::Task<void> stateReceivedOrCancelled(CancelTokenPtr token);
    // The first client credential (raced against the token).
    QCoro::Task<void> securityReceivedOrCancelled(CancelTokenPtr token);

    // ---- Reading the daemon's client status ------------------------------------------------
    // "major.minor.patch" from "versionNumber", with " (Rev. <revision>)" when there is one.
    static QString getVersion(const simdjson::dom::object &status);
    // The instant of "lastSuccessfulConnection" in local time; none when absent or 0.
    static std::optional<QDateTime> getLastConnected(const simdjson::dom::object &status);

    // The pause before the next attempt after a failed connect, and how long an exchange with
    // the daemon waits for its answer. Tests shorten them (before init()).
    std::chrono::milliseconds retryDelay() const { return m_retryDelay; }
    void setRetryDelay(std::chrono::milliseconds delay) { m_retryDelay = delay; }
    std::chrono::milliseconds responseTimeout() const { return m_pendingRequests.timeout(); }
    void setResponseTimeout(std::chrono::milliseconds timeout) { m_pendingRequests.setTimeout(timeout); }

    HttpClient &httpClient() { return m_httpClient; }
    // The filesets of the states received, in the order they were first listed.
    const InsertionOrderedMap<qint64, KioskFileset> &filesets() const { return m_filesets; }

private:
    // Why the reading of one connection ended.
    enum class ReadEnd { closedByDaemon, failed, stopped };

    // -- connection loop (tessd_connection_loop.cpp)
    QCoro::Task<void> connectionLoop();
    // Yields the failure of the attempt, or nothing once connected.
    struct AttemptFailure {
        std::exception_ptr error;
    };
    QCoro::Task<AttemptFailure> openConnection(quint16 port);
    void onConnected(QTcpSocket *socket);
    void onMessage(const simdjson::dom::object &message);
    void endConnection(ReadEnd reason, const std::exception_ptr &error = {});
    QCoro::Task<void> waitBeforeRetry();
    void stopWaiting();

    // -- dispatch and state (tessd_message_handling.cpp)
    void dispatch(MsgWrapper &&envelope);
    void handleControllerState(MsgWrapper &&envelope);
    void updateStatus(const KioskFileset &fileset);
    void handleSecurity(const Security &security);

    // -- sending (tessd_operations.cpp)
    QCoro::Task<void> sendMessage(MsgWrapper envelope, std::function<void()> onSent);
    QCoro::Task<void> sendFilesetCommand(qint64 filesetRevisionId, MsgType type, std::function<void(qint64)> onSent);
    QCoro::Task<JsonDocument> fetchClientStatus();

    std::unique_ptr<PrefixLogger> m_logger;
    std::optional<TessdAppConfiguration> m_configuration;
    Completer<void> m_stateReceived;
    Completer<void> m_securityReceived;
    std::optional<ControllerState> m_controllerState;
    InsertionOrderedMap<qint64, KioskFileset> m_filesets;
    QPointer<AppConfigurationService> m_configurationService;
    std::unique_ptr<IpAddressFinder> m_ipAddressFinder;
    QPointer<QTcpSocket> m_socket;
    bool m_socketConnected = false;
    DeviceLockedState m_deviceLockedState;
    PendingRequests m_pendingRequests;
    bool m_disconnecting = false;
    std::optional<QCoro::Task<void>> m_connectionTask;
    std::optional<UiSettingsModel> m_uiSettings;
    std::optional<DesktopInformationModel> m_desktopInformation;
    HttpClient m_httpClient;

    // The parts of the current connection and of the loop's waits.
    QPointer<TessdKioskMessageTransformer> m_transformer;
    std::optional<Completer<ReadEnd>> m_connectionEnded;
    QPointer<QTcpSocket> m_connectingSocket;
    QPointer<QTcpSocket> m_closingSocket;
    QTimer m_retryTimer;
    std::chrono::milliseconds m_retryDelay{retryDelayMs};
    std::optional<Completer<void>> m_retryWait;
    bool m_initialized = false;
};

} // namespace kiosk
