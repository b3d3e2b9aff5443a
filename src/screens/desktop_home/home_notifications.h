// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "screens/notifications/user_notifications.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace kiosk {

class DesktopWindowManager;
class KioskPlatformService;
class ServerApi;
class VppInvitationsCheck;

// The home screen's notification pass: the administrators' notifications to the user (shown
// and posted by UserNotifications) and the VPP invitations check with its 30-second timer.
// Each hook (initLocalNotifications, startUpdateUserNotifications, checkForVppInvitations)
// tells its signal of the same name, then has the work done. Nothing is done before start()
// or after dispose(); a click on a system notification then opens nothing and late answers
// are dropped.
class HomeNotifications : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds vppCheckInterval{30};

    explicit HomeNotifications(QObject *parent = nullptr);
    ~HomeNotifications() override;

    // `setFailedToFetchData` shows the screen's "failed to load" view (an invitations check
    // that failed on an empty catalog); the check counts the catalog as the notifications do.
    void start(UserNotifications::Dependencies dependencies, std::function<void()> setFailedToFetchData);
    // Stops the timer, cancels the check's token and lets go of both workers.
    void dispose();

    QCoro::Task<void> initLocalNotifications();
    void startUpdateUserNotifications();
    void checkForVppInvitations(bool forceIfHidden = false);
    // After the first frame: the first check (forced, without a token), and the timer where
    // invitations exist (macOS: elsewhere every check returns at once, and the timer would
    // only wake the program every 30 seconds).
    void startInvitationChecks();
    // One tick of the timer: a fresh token for the check (the previous one is cancelled),
    // then the check.
    void onVppTimerTick();

    // The window a click brings to the front and whose visibility the check counts; it may
    // come after start().
    void setWindowManager(DesktopWindowManager *windowManager);

    const QTimer &vppCheckTimer() const { return m_vppCheckTimer; }
    const CancelTokenPtr &vppCancelToken() const { return m_vppCancelToken; }
    KioskPlatformService *platformService() const { return m_platformService; }
    // Null before start() and after dispose().
    UserNotifications *userNotifications() const { return m_userNotifications.get(); }

Q_SIGNALS:
    void localNotificationsInitRequested();
    void userNotificationsUpdateRequested();
    void vppInvitationsCheckRequested(bool forceIfHidden);

private:
    QPointer<ServerApi> m_api;
    KioskPlatformService *m_platformService = nullptr;
    std::unique_ptr<UserNotifications> m_userNotifications;
    std::unique_ptr<VppInvitationsCheck> m_vppInvitationsCheck;
    QTimer m_vppCheckTimer;
    CancelTokenPtr m_vppCancelToken;
    bool m_disposed = false;
};

} // namespace kiosk
