// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace kiosk {

// The device and server facts of the information screen, built from the daemon's client
// status, the daemon's configuration and the device's own address.
struct DesktopInformationModel {
    QStringList boosters; // "address:port" of each booster that is set, in booster order
    QString server;       // "server:primaryPort"
    QString clientName;
    QString currentStatus;
    bool connectedToServer = false;
    bool updatesFound = false;
    std::optional<QDateTime> lastConnected; // local time
    QString address;
    QString version;
    QString platform;
    qint64 modelNumber = 0;
    bool isArchived = false;
    qint64 tickleInterval = 0;    // seconds
    qint64 fileCheckInterval = 0; // seconds

    friend bool operator==(const DesktopInformationModel &, const DesktopInformationModel &) = default;
};

} // namespace kiosk
