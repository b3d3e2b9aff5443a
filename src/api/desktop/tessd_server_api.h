// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/link/ip_address_finder.h"
#include "api/desktop/web/management_web_client.h"
#include "api/desktop/store/tessd_catalog_store.h"
#include "api/desktop/store/tessd_configuration_cache.h"
#include "api/desktop/link/tessd_connection.h"
#include "api/desktop/wire/tessd_protocol.h"
#include "api/server_api.h"
#include "services/app_configuration/app_configuration_service.h"
#include "utils/logging.h"

#include <functional>
#include <memory>
#include <optional>

namespace kiosk {

// The kiosk's one link to the daemon, as the screens see it through ServerApi. It puts
// together the parts that do the work:
// - TessdConfigurationCache: the daemon configuration, kept current;
// - TessdConnection: the TCP connection to the daemon, its loop, the single send path and
//   the requests that wait for an answer;
// - TessdCatalogStore: the latest controller state, the filesets it listed, one
//   request object per fileset revision (FilesetRequests), and the catalog queries;
// - ManagementWebClient: the management server's web calls with the daemon's credential;
// and routes the daemon's messages to them: states to the catalog, the credential to the
// web client, and what may have changed to the screens (`updated`).
class TessdServerApi : public ServerApi {
    Q_OBJECT
public:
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
    bool socketConnected() const override { return m_connection.isConnected(); }
    bool linkHasFailed() const override { return m_linkFailed; }
    const std::optional<ControllerState> &controllerState() const override { return m_catalog.controllerState(); }
    DeviceLockedState &deviceLockedState() override { return m_deviceLockedState; }

    QCoro::Task<std::optional<QString>> installFileset(qint64 filesetRevisionId) override;
    QCoro::Task<void> installFilesets(QList<qint64> filesetRevisionIds) override;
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
    // The first controller state (raced against the token), then the device check (locked:
    // ServerApiDeviceLockedException, missing: ServerApiDeviceMissingException).
    QCoro::Task<void> stateReceivedOrCancelled(CancelTokenPtr token);
    // The first client credential (raced against the token).
    QCoro::Task<void> securityReceivedOrCancelled(CancelTokenPtr token);

    // The request object of a fileset revision, made on first use (shared by every view model).
    std::shared_ptr<FilesetRequest> filesetRequest(qint64 filesetRevisionId)
    {
        return m_catalog.request(filesetRevisionId);
    }

    // The parts, for tests and benchmarks that look inside.
    TessdConnection &connection() { return m_connection; }
    TessdCatalogStore &catalog() { return m_catalog; }
    ManagementWebClient &webClient() { return m_webClient; }

private:
    void dispatch(MsgWrapper &&envelope);
    QCoro::Task<void> sendFilesetCommand(qint64 filesetRevisionId, MsgType type, std::function<void(qint64)> onSent);
    QCoro::Task<void> sendFilesetCommand(QList<qint64> filesetRevisionIds, MsgType type,
                                         std::function<void(qint64)> onSent);

    std::unique_ptr<PrefixLogger> m_logger;
    DeviceLockedState m_deviceLockedState;
    TessdConfigurationCache m_configuration;
    TessdConnection m_connection;
    TessdCatalogStore m_catalog;
    ManagementWebClient m_webClient;
    std::unique_ptr<IpAddressFinder> m_ipAddressFinder;
    std::optional<UiSettingsModel> m_uiSettings;
    std::optional<DesktopInformationModel> m_desktopInformation;
    bool m_initialized = false;
    bool m_linkFailed = false;
};

} // namespace kiosk
