// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/wording.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class Navigator;
class Route;
class ServerApi;

// The controller of the connection-error dialog: which link is missing, and closing the
// dialog by itself once both links are back.
//
// When it starts it remembers the navigator that shows the dialog and subscribes to the
// daemon API's updates; at each appList update it tests the connection and, when it is
// up, closes the dialog's route and ends the subscription. Other updates are ignored.
class ConnectionErrorModalState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The dialog's route on the navigator; the one closed when the links are back.
    Q_PROPERTY(kiosk::Route *route READ route WRITE setRoute NOTIFY routeChanged)
    // connectionErrorTitle's message: the server text or the client text (shown through
    // Translate.texts.wording).
    Q_PROPERTY(kiosk::Wording message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool subscribed READ isSubscribed NOTIFY subscribedChanged)

public:
    // For QML: the shared daemon API and the app's navigator, taken when the view is complete.
    explicit ConnectionErrorModalState(QObject *parent = nullptr);
    ConnectionErrorModalState(ServerApi *api, Navigator *navigator, QObject *parent = nullptr);
    ~ConnectionErrorModalState() override;

    Route *route() const { return m_route; }
    void setRoute(Route *route);
    Wording message() const;
    // The client text applies; otherwise the server text.
    bool isClientFailure() const;
    bool isSubscribed() const { return bool(m_subscription); }

    // Remembers the navigator and subscribes (once).
    void start();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void routeChanged();
    void messageChanged();
    void subscribedChanged();

private:
    void onAppList();
    void endSubscription();

    QPointer<ServerApi> m_api;
    QPointer<Navigator> m_navigator;
    QPointer<Route> m_route;
    QMetaObject::Connection m_subscription;
    bool m_started = false;
};

} // namespace kiosk
