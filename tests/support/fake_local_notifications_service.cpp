// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/fake_local_notifications_service.h"

namespace kiosk::test {

QCoro::Task<void> FakeLocalNotificationsService::init(TapHandler onTap)
{
    ++initCalls;
    m_onTap = std::move(onTap);
    co_return;
}

QCoro::Task<void> FakeLocalNotificationsService::showNotification(qint64 id, QString title, QString body)
{
    showCalls.append(id);
    // Showing an id again replaces its entry, while showCalls lists it twice.
    shown.insert(id, Shown{title, body});
    co_return;
}

QCoro::Task<void> FakeLocalNotificationsService::cancelNotification(qint64 id)
{
    cancelCalls.append(id);
    shown.remove(id);
    co_return;
}

QCoro::Task<QList<qint64>> FakeLocalNotificationsService::getActiveNotifications()
{
    // QMap yields the ids in ascending order, not in the order shown.
    co_return shown.keys();
}

void FakeLocalNotificationsService::tap(qint64 id)
{
    if (m_onTap)
        m_onTap(NotificationResponseModel{id});
}

} // namespace kiosk::test
