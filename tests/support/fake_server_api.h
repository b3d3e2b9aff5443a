// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_api.h"
#include "support/fake_operation.h"
#include "utils/async/completer.h"

#include <QList>
#include <QMetaMethod>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace kiosk::test {

// A daemon API whose state the test sets: the latest controller state, whether the socket
// to the daemon is up, the catalog and the UI settings. The connection status follows from
// state and socket exactly as the real link computes it. Operations the fake has no answer
// for fail with ServerApiException("not faked: <operation>"); every command is counted.
// The operations held in a FakeOperation answer as the test tells them (a value, a failure,
// or held until the test ends each call).
class FakeServerApi : public ServerApi {
    Q_OBJECT
public:
    explicit FakeServerApi(QObject *parent = nullptr);

    // ---- What the test sets -------------------------------------------------------------
    void setControllerState(std::optional<ControllerState> state) { m_state = std::move(state); }
    // A controller state with the two flags that the connection checks read.
    static ControllerState stateWith(std::optional<bool> connected, std::optional<bool> enrolled);
    void setSocketConnected(bool connected) { m_socketConnected = connected; }
    // Whether the link has failed so far (by default it has: a state is then all that
    // decides what the screens show).
    void setLinkHasFailed(bool failed) { m_linkFailed = failed; }
    void setFilesets(QList<FilesetModel> filesets) { m_filesets = std::move(filesets); }
    void setCategories(QList<FilesetCategoryModel> categories) { m_categories = std::move(categories); }
    // While set, getFilesetsList fails with this error (e.g. a ServerApiTimeoutException).
    void setFilesetsError(std::exception_ptr error) { m_filesetsError = std::move(error); }
    // While held, every getFilesetsList waits until the test answers it with
    // completeFilesetsList / failFilesetsList (in any order), so that fetches overlap.
    void holdFilesetsLists(bool hold) { m_holdFilesetsLists = hold; }
    int heldFilesetsLists() const { return int(m_heldFilesetsLists.size()); }
    // Answers the held call `index` (0 = the first made); false when there is none.
    bool completeFilesetsList(int index, QList<FilesetModel> filesets);
    bool failFilesetsList(int index, std::exception_ptr error);
    // getFilesetDetails answers with the entry of the same revision id, else fails with
    // ServerApiNotFoundException; while an error is set it fails with that instead.
    void setFilesetDetails(QList<FilesetDetailsModel> details) { m_details = std::move(details); }
    void setFilesetDetailsError(std::exception_ptr error) { m_detailsError = std::move(error); }
    // While held, every getFilesetDetails waits (raced against its token, as the real link
    // waits for the controller state) until the test answers it by index.
    void holdFilesetDetails(bool hold) { m_holdDetails = hold; }
    int heldFilesetDetails() const { return int(m_heldDetails.size()); }
    bool completeFilesetDetails(int index, FilesetDetailsModel details);
    bool failFilesetDetails(int index, std::exception_ptr error);
    void setUiSettings(UiSettingsModel settings) { m_uiSettings = std::move(settings); }
    // Tells the listeners connected now, from the event loop (as the real link does).
    void sendUpdate(ServerUpdate update) { addToStreamIfListening(update); }
    // Install, uninstall and reinstall fail with `error` from now on (none: they succeed).
    void setCommandError(std::exception_ptr error) { m_commandError = std::move(error); }
    // From now on install, uninstall and reinstall wait, counted, until releaseCommands();
    // a command released after its caller has gone still completes.
    void holdCommands() { m_holding = true; }
    void releaseCommands();
    // Whether anyone listens to the updates now.
    bool hasUpdateListeners() const { return isSignalConnected(QMetaMethod::fromSignal(&ServerApi::updated)); }

    // ---- What the test reads ------------------------------------------------------------
    int installCalls = 0;
    int uninstallCalls = 0;
    int reinstallCalls = 0;
    int verifyCalls = 0;
    int filesetsListCalls = 0;
    int categoriesCalls = 0;
    int filesetDetailsCalls = 0;
    QList<qint64> requestedFilesets;
    // The lists of the requests that carried several filesets (installFilesets), in order.
    QList<QList<qint64>> installBatches;

    // ---- User notifications -------------------------------------------------------------
    // What getUserNotifications answers (empty at first); a failure queued with
    // failUserNotifications is raised instead, one per request, before the answer is used.
    GetUserNotificationsResponse userNotifications;
    void failUserNotifications(std::exception_ptr failure) { m_notificationFailures.append(std::move(failure)); }
    // While held, requests wait until releaseUserNotifications() (a pass in flight).
    void holdUserNotifications();
    void releaseUserNotifications();
    QStringList userNotificationRequests; // the user names asked for, in order
    // Acknowledgements sent (user, message id); ackFailure, when set, is raised by each.
    QList<std::pair<QString, qint64>> acks;
    std::exception_ptr ackFailure;


    // ---- Operations whose answers the test decides --------------------------------------
    FakeOperation<DesktopInformationModel> desktopInformation{QStringLiteral("getDesktopGeneralInformation")};
    FakeOperation<InformationScreenModel> generalInformation{QStringLiteral("getGeneralInformation")};
    FakeOperation<OrganizationInformationModel> organizationInformation{QStringLiteral("getOrganizationInformation")};
    // Answers at once unless told otherwise.
    FakeOperation<void> verify{QStringLiteral("verifyDevice")};
    FakeOperation<VppInvitesModel> vppInvites{QStringLiteral("getVppInvites")};

    // ---- ServerApi ----------------------------------------------------------------------
    QCoro::Task<void> waitForTessdConnection() override;
    QCoro::Task<void> disconnectFromTessd() override;
    ConnectionStatus connectionStatus() const override;
    bool socketConnected() const override { return m_socketConnected; }
    bool linkHasFailed() const override { return m_linkFailed; }
    const std::optional<ControllerState> &controllerState() const override { return m_state; }
    DeviceLockedState &deviceLockedState() override { return m_locked; }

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

private:
    QCoro::Task<void> command(QList<qint64> filesetRevisionIds);

    std::optional<ControllerState> m_state;
    std::exception_ptr m_commandError;
    bool m_holding = false;
    std::shared_ptr<Completer<void>> m_release;
    bool m_socketConnected = false;
    bool m_linkFailed = true;
    DeviceLockedState m_locked;
    QList<FilesetModel> m_filesets;
    QList<FilesetCategoryModel> m_categories;
    std::exception_ptr m_filesetsError;
    bool m_holdFilesetsLists = false;
    QList<std::shared_ptr<Completer<QList<FilesetModel>>>> m_heldFilesetsLists;
    UiSettingsModel m_uiSettings;
    QList<std::exception_ptr> m_notificationFailures;
    std::unique_ptr<Completer<void>> m_notificationsGate;
    QList<FilesetDetailsModel> m_details;
    std::exception_ptr m_detailsError;
    bool m_holdDetails = false;
    QList<std::shared_ptr<Completer<FilesetDetailsModel>>> m_heldDetails;
};

} // namespace kiosk::test
