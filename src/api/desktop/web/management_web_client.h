// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "api/desktop/web/http_client.h"
#include "api/desktop/wire/tessd_messages.h"
#include "data/information_screen_model.h"
#include "data/organization_information_model.h"
#include "data/vpp_invites_model.h"
#include "services/app_configuration/desktop/tessd_app_configuration.h"
#include "utils/async/completer.h"
#include "utils/logging.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

namespace kiosk {

class DeviceLockedState;
class TessdCatalogStore;
class TessdConfigurationCache;

// The management server's web calls: HTTPS GET requests to the configured server, at the
// port and for the device the latest controller state names, presenting the client
// credential of the daemon's latest Security message. Every call waits for that credential
// (and, where it needs one, for the first controller state), raced against the token where
// there is one; the token also aborts the request itself. Failures are those of
// handleRequestErrors; the shared `locked` flag follows the server's answers.
class ManagementWebClient : public QObject {
    Q_OBJECT
public:
    ManagementWebClient(TessdCatalogStore *catalog, TessdConfigurationCache *configuration,
                        DeviceLockedState *deviceLockedState, QObject *parent = nullptr);

    // A credential from the daemon: it goes into the client's transport and nowhere else
    // (not to the log, not to a field). Completes the credential wait.
    void setCredential(const Security &security);
    // The first credential (raced against the token).
    QCoro::Task<void> securityReceivedOrCancelled(CancelTokenPtr token);

    // The invitations; the empty value without server data in the state.
    QCoro::Task<VppInvitesModel> getVppInvites(CancelTokenPtr token);
    // Does not wait for the state (the locked-device notice that asks opens after one came);
    // "Server URL not known" without server data.
    QCoro::Task<OrganizationInformationModel> getOrganizationInformation();
    // "Server URL not known" without server data.
    QCoro::Task<InformationScreenModel> getGeneralInformation(CancelTokenPtr token);

    HttpClient &httpClient() { return m_httpClient; }

private:
    QCoro::Task<TessdAppConfiguration> prerequisites(CancelTokenPtr token, bool needState);

    std::unique_ptr<PrefixLogger> m_logger;
    QPointer<TessdCatalogStore> m_catalog;
    QPointer<TessdConfigurationCache> m_configuration;
    QPointer<DeviceLockedState> m_deviceLockedState;
    Completer<void> m_securityReceived;
    HttpClient m_httpClient;
};

} // namespace kiosk
