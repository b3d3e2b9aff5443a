// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QJSValue>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>


namespace kiosk {

class Navigator;
class ServerApi;

// Where the connection-error dialog's view lives in the resources.
QUrl connectionErrorModalUrl();

// Both links are up: the daemon has a controller state that reports it connected to its
// management server, and the socket to the daemon is open.
bool isConnectionUp(const ServerApi &api);

// Runs `action` while both links are up; otherwise opens the connection-error dialog on
// `navigator` (a click outside closes it) and does not run `action`. True when it ran.
bool checkConnection(ServerApi &api, Navigator &navigator, const std::function<void()> &action);
// The same with the shared daemon API and the app's navigator; without a daemon API the
// action does not run and the dialog opens.
bool checkConnection(QObject *context, const std::function<void()> &action);

// checkConnection for QML: `ConnectionCheck.checkConnection(function() { ... })`.
class ConnectionCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // QML makes one per engine; it holds nothing of its own.
    using QObject::QObject;

    Q_INVOKABLE bool checkConnection(QJSValue action);
};

} // namespace kiosk
