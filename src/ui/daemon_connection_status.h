// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_update.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class ServerApi;

// The daemon API's connection status for QML, kept current: the link tells every change of
// it with an appList update, so the status is read again at each update.
//
//   DaemonConnectionStatus { id: link }
//   ... link.status === DaemonConnectionStatus.NotConnectedToTessd
//   ... NoConnectionMessage { status: link.status }
//
// Without a daemon API in the shared services the status is NotConnected.
class DaemonConnectionStatus : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY statusChanged)
    Q_PROPERTY(bool notConnectedToTessd READ isNotConnectedToTessd NOTIFY statusChanged)

public:
    // The members of ConnectionStatus, for QML.
    enum Status {
        Connected = int(ConnectionStatus::connected),
        NotConnected = int(ConnectionStatus::notConnected),
        NotConnectedToTessd = int(ConnectionStatus::notConnectedToTESSD),
    };
    Q_ENUM(Status)

    // For QML: the shared daemon API, looked up when the item is complete.
    explicit DaemonConnectionStatus(QObject *parent = nullptr);
    DaemonConnectionStatus(ServerApi *api, QObject *parent = nullptr);

    Status status() const { return m_status; }
    bool isConnected() const { return m_status == Connected; }
    bool isNotConnectedToTessd() const { return m_status == NotConnectedToTessd; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void statusChanged();

private:
    void watch(ServerApi *api);
    void refresh();

    QPointer<ServerApi> m_api;
    Status m_status = NotConnected;
};

} // namespace kiosk
