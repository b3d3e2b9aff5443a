// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_notifications.h"

#include "api/server_api.h"
#include "screens/vpp/vpp_invitations_check.h"
#include "utils/target_platform.h"
#include "window/desktop_window_manager.h"

#include <QPointer>

namespace kiosk {

HomeNotifications::HomeNotifications(QObject *parent) : QObject(parent)
{
    m_vppCheckTimer.setInterval(vppCheckInterval);
    connect(&m_vppCheckTimer, &QTimer::timeout, this, &HomeNotifications::onVppTimerTick);
}

HomeNotifications::~HomeNotifications()
{
    dispose();
}

void HomeNotifications::start(UserNotifications::Dependencies dependencies, std::function<void()> setFailedToFetchData)
{
    if (m_disposed || m_userNotifications)
        return;
    m_api = dependencies.serverApi;
    m_platformService = dependencies.platformService;
    VppInvitationsCheck::Hooks vppHooks;
    vppHooks.catalogIsEmpty = dependencies.catalogIsEmpty;
    vppHooks.setFailedToFetchData = [this, setFailed = std::move(setFailedToFetchData)] {
        if (!m_disposed && setFailed)
            setFailed();
    };
    m_vppInvitationsCheck = std::make_unique<VppInvitationsCheck>(dependencies.serverApi, dependencies.windowManager,
                                                                  std::move(vppHooks));
    m_userNotifications = std::make_unique<UserNotifications>(std::move(dependencies));
}

void HomeNotifications::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_vppCheckTimer.stop();
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
    m_userNotifications.reset();
    m_vppInvitationsCheck.reset();
}

QCoro::Task<void> HomeNotifications::initLocalNotifications()
{
    Q_EMIT localNotificationsInitRequested();
    if (const QPointer<UserNotifications> notifications = m_userNotifications.get())
        co_await notifications->initLocalNotifications();
}

void HomeNotifications::startUpdateUserNotifications()
{
    if (m_disposed)
        return;
    Q_EMIT userNotificationsUpdateRequested();
    if (m_userNotifications)
        m_userNotifications->startUpdateUserNotifications();
}

void HomeNotifications::checkForVppInvitations(bool forceIfHidden)
{
    if (m_disposed)
        return;
    Q_EMIT vppInvitationsCheckRequested(forceIfHidden);
    if (m_vppInvitationsCheck)
        m_vppInvitationsCheck->startCheck(forceIfHidden, m_vppCancelToken);
}

void HomeNotifications::startInvitationChecks()
{
    if (m_disposed)
        return;
    checkForVppInvitations(true);
    if (targetPlatform() == TargetPlatform::macOS)
        m_vppCheckTimer.start();
}

void HomeNotifications::onVppTimerTick()
{
    if (m_disposed)
        return;
    if (m_vppCancelToken)
        m_vppCancelToken->cancel();
    m_vppCancelToken = m_api ? m_api->newCancelToken() : nullptr;
    checkForVppInvitations();
}

void HomeNotifications::setWindowManager(DesktopWindowManager *windowManager)
{
    if (m_userNotifications)
        m_userNotifications->setWindowManager(windowManager);
    if (m_vppInvitationsCheck)
        m_vppInvitationsCheck->setWindowManager(windowManager);
}

} // namespace kiosk
