// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/notification_model.h"
#include "ui/navigation/route.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The controller of a notification's dialog and sheet: its buttons (from
// getNotificationDialogActions), closing its route, and opening
// the notification's address, which leaves the dialog open.
class NotificationDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kiosk::NotificationModel notification READ notification WRITE setNotification NOTIFY notificationChanged)
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY routeChanged)
    // Each a map: "kind" ("close" or "openLink"), "label" (a Wording, shown through
    // Translate.texts.wording), "primary".
    Q_PROPERTY(QVariantList actions READ actions NOTIFY actionsChanged)
    // Qt.AlignRight with a link, Qt.AlignHCenter without.
    Q_PROPERTY(int actionsAlignment READ actionsAlignment NOTIFY actionsChanged)

public:
    explicit NotificationDialogState(QObject *parent = nullptr);

    const NotificationModel &notification() const { return m_notification; }
    void setNotification(const NotificationModel &notification);
    Route *route() const { return m_route; }
    void setRoute(Route *route);
    QVariantList actions() const;
    int actionsAlignment() const;

    // What the button of that kind does.
    Q_INVOKABLE void trigger(const QString &kind);
    // Closes the dialog as the user's choice (its route leaves the navigation stack,
    // marked closed by the user, which acknowledges the notification).
    Q_INVOKABLE void close();
    // Opens the address through openUrl; the dialog stays.
    Q_INVOKABLE void openLink();

Q_SIGNALS:
    void notificationChanged();
    void routeChanged();
    void actionsChanged();

private:
    NotificationModel m_notification;
    QPointer<Route> m_route;
};

} // namespace kiosk
