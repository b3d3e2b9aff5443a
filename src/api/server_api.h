// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "api/device_locked_state.h"
#include "api/server_api_records.h"
#include "api/server_update.h"
#include "data/information_screen_model.h"
#include "data/organization_information_model.h"
#include "data/vpp_invites_model.h"
#include "models/desktop_information_model.h"
#include "models/fileset_category_model.h"
#include "models/fileset_model.h"
#include "data/ui_settings_model.h"
#include "services/app_configuration/desktop/tessd_app_configuration.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kiosk {

// What the screens and start-up see of the daemon link. Screens never touch the socket: they
// call these operations, wait with cancel tokens, and reload when `updated` tells them the
// catalog or the user notifications may have changed.
//
// Failures that a screen must handle are members of the ServerApiException family.
class ServerApi : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ServerApi() override = default;

    // ---- The link itself --------------------------------------------------------------
    // Completes once the first controller state has been processed; no time limit.
    virtual QCoro::Task<void> waitForTessdConnection() = 0;
    // Ends the connection loop and closes the connection.
    virtual QCoro::Task<void> disconnectFromTessd() = 0;
    virtual ConnectionStatus connectionStatus() const = 0;
    // True while the socket to the daemon is up.
    virtual bool socketConnected() const = 0;
    // True once an attempt to reach the daemon has failed or a connection to it has ended.
    // Before that and before the first controller state the link is still being made: no
    // failure to show yet.
    virtual bool linkHasFailed() const = 0;
    // The latest controller state; none before the first one.
    virtual const std::optional<ControllerState> &controllerState() const = 0;
    virtual DeviceLockedState &deviceLockedState() = 0;

    // ---- Commands to the daemon (no answer) -------------------------------------------
    // Each fails with ServerApiException "fileset (id:<id>) not found" for a fileset that no
    // controller state has listed. While the link is down nothing is sent and the caller is
    // not told; the fileset then does not become pending.
    virtual QCoro::Task<std::optional<QString>> installFileset(qint64 filesetRevisionId) = 0;
    // One install request carrying every fileset listed, in that order; fails as above, then
    // sending nothing, when any of them is not listed.
    virtual QCoro::Task<void> installFilesets(QList<qint64> filesetRevisionIds) = 0;
    virtual QCoro::Task<void> uninstallFileset(qint64 filesetRevisionId) = 0;
    virtual QCoro::Task<void> reinstallFileset(qint64 filesetRevisionId) = 0;
    virtual QCoro::Task<void> verifyDevice() = 0;
    virtual QCoro::Task<void> ackUserNotification(const QString &userName, qint64 messageId) = 0;

    // ---- Queries answered from the latest controller state ----------------------------
    // These wait for the first state (raced against the token where there is one) and fail
    // with ServerApiDeviceLockedException / ServerApiDeviceMissingException for a locked or
    // missing device.
    virtual QCoro::Task<QList<FilesetModel>> getFilesetsList(CancelTokenPtr token) = 0;
    virtual QCoro::Task<QList<FilesetCategoryModel>> getCategories() = 0;
    // Fails with ServerApiNotFoundException for a fileset the catalog does not list.
    virtual QCoro::Task<FilesetDetailsModel> getFilesetDetails(qint64 filesetRevisionId, CancelTokenPtr token) = 0;

    // ---- Exchanges with the daemon (10 seconds at most) -------------------------------
    virtual QCoro::Task<GetUserNotificationsResponse> getUserNotifications(const QString &userName) = 0;
    // While the link is down, the last record fetched (if any) is yielded without a request.
    virtual QCoro::Task<DesktopInformationModel> getDesktopGeneralInformation(CancelTokenPtr token) = 0;

    // ---- Local data ---------------------------------------------------------------------
    virtual QCoro::Task<UiSettingsModel> getUiSettings() = 0;
    virtual QCoro::Task<TessdAppConfiguration> getConfiguration() = 0;
    virtual CancelTokenPtr newCancelToken() = 0;

    // ---- The management server's web calls ------------------------------------------------
    virtual QCoro::Task<VppInvitesModel> getVppInvites(CancelTokenPtr token) = 0;
    virtual QCoro::Task<OrganizationInformationModel> getOrganizationInformation() = 0;
    virtual QCoro::Task<InformationScreenModel> getGeneralInformation(CancelTokenPtr token) = 0;

Q_SIGNALS:
    // What may have changed. Delivered from the event loop, never from inside the operation
    // that caused it; an event that nobody listened to when it happened is dropped, so a
    // late listener gets only later events.
    void updated(kiosk::ServerUpdate update);

public:
    // The status of the two links: notConnected without a state or while the daemon reports
    // no link to the server; otherwise connected or notConnectedToTESSD by the socket.
    static ConnectionStatus connectionStatusOf(const std::optional<ControllerState> &state, bool socketConnected);

protected:
    // Queues `update` for the listeners connected now; drops it when there are none.
    void addToStreamIfListening(ServerUpdate update);
};

} // namespace kiosk
