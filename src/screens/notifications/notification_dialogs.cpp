// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/notification_dialogs.h"

#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"
#include "utils/is_phone.h"

#include <QVariantMap>

namespace kiosk {

namespace {

int openCount = 0;

// Counts one dialog as open for as long as it lives, however its coroutine ends.
struct OpenDialog {
    OpenDialog() { ++openCount; }
    ~OpenDialog() { --openCount; }
    OpenDialog(const OpenDialog &) = delete;
    OpenDialog &operator=(const OpenDialog &) = delete;
};

} // namespace

NotificationDialogs::NotificationDialogs(Navigator *navigator, IsPhone isPhone)
    : m_navigator(navigator), m_isPhone(std::move(isPhone))
{
}

int NotificationDialogs::openNotificationDialogCount()
{
    return openCount;
}

QUrl NotificationDialogs::dialogUrl()
{
    return routeUrl(RouteName::notificationDialog);
}

QUrl NotificationDialogs::sheetUrl()
{
    return routeUrl(RouteName::notificationSheet);
}

Navigator *NotificationDialogs::navigator() const
{
    return m_navigator ? m_navigator.data() : Navigator::instance();
}

QCoro::Task<bool> NotificationDialogs::showNotification(QObject *context, NotificationModel notification)
{
    const QPointer<QObject> asker(context);
    const OpenDialog counted;
    const bool transparentBarrier = openCount > 1;
    // Nothing of this object is touched after a wait: it may be gone with its owner.
    const QPointer<Navigator> stack = navigator();

    QCoro::Task<bool> layout = m_isPhone ? m_isPhone() : getIsPhoneAsync();
    const bool phone = co_await std::move(layout);
    if (!asker || !stack)
        co_return false;

    const QVariantMap properties{{QStringLiteral("notification"), QVariant::fromValue(notification)}};
    const QPointer<Route> route = stack->showDialog(QVariant::fromValue(phone ? sheetUrl() : dialogUrl()), properties,
                                                    QString(), /*dismissible=*/false, /*dimmed=*/!transparentBarrier);
    if (!route || !route->isActive())
        co_return false;

    auto closed = std::make_shared<Completer<bool>>();
    Route *const watched = route;
    const QMetaObject::Connection popped =
        QObject::connect(watched, &Route::popped, [closed, watched] { closed->complete(watched->isClosedByUser()); });
    const QMetaObject::Connection destroyed = QObject::connect(watched, &QObject::destroyed, [closed] { closed->complete(false); });
    const bool byUser = co_await closed->awaitable();
    QObject::disconnect(popped);
    QObject::disconnect(destroyed);
    co_return byUser;
}

} // namespace kiosk
