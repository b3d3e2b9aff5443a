// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/notification_dialog_state.h"

#include "screens/notifications/notification_dialog_actions.h"
#include "ui/navigation/navigator.h"
#include "ui/open_url.h"

namespace kiosk {

namespace {

// trigger() compares against these strings, so the two must change together; a kind without a name
// of its own here is reported as "close".
QString kindName(NotificationDialogAction::Kind kind)
{
    return kind == NotificationDialogAction::Kind::openLink ? QStringLiteral("openLink") : QStringLiteral("close");
}

} // namespace

NotificationDialogState::NotificationDialogState(QObject *parent) : QObject(parent) {}

void NotificationDialogState::setNotification(const NotificationModel &notification)
{
    if (notification == m_notification)
        return;
    m_notification = notification;
    Q_EMIT notificationChanged();
    Q_EMIT actionsChanged();
}

void NotificationDialogState::setRoute(Route *route)
{
    if (route == m_route)
        return;
    m_route = route;
    Q_EMIT routeChanged();
}

QVariantList NotificationDialogState::actions() const
{
    QVariantList result;
    for (const NotificationDialogAction &action : getNotificationDialogActions(m_notification).buttons)
        result.append(QVariantMap{{QStringLiteral("kind"), kindName(action.kind)},
                                  {QStringLiteral("label"), QVariant::fromValue(action.label)},
                                  {QStringLiteral("primary"), action.primary}});
    return result;
}

int NotificationDialogState::actionsAlignment() const
{
    return int(getNotificationDialogActions(m_notification).alignment);
}

void NotificationDialogState::trigger(const QString &kind)
{
    // Text other than "openLink", even empty or unknown, closes the dialog.
    if (kind == u"openLink")
        openLink();
    else
        close();
}

void NotificationDialogState::close()
{
    if (!m_route || !m_route->isActive())
        return;
    // The navigator that made the route owns it.
    Navigator *navigator = qobject_cast<Navigator *>(m_route->parent());
    (navigator ? navigator : Navigator::instance())->dismiss(m_route);
}

void NotificationDialogState::openLink()
{
    if (m_notification.url.isEmpty())
        return;
    openUrl(this, m_notification.url);
}

} // namespace kiosk
