// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

namespace kiosk::sim {

struct SimBooster {
    QString address;
    int port = 0;
};

// What the simulated daemon puts into its configuration file: the same keys the real
// daemon keeps, with the values of this run.
struct SimDaemonConfig {
    QString server = QStringLiteral("127.0.0.1");
    int kioskPort = 20020;
    int monitorPort = 20010;
    int primaryPort = 20015;
    int debugLevel = 10;
    int fileCheckInterval = 86400;
    int tickleInterval = 120;
    QList<SimBooster> boosters; // at most five are written
};

// The XML property list text of the configuration.
QByteArray tessdConfigXml(const SimDaemonConfig &config);

// Writes the configuration atomically (a reader never sees a half-written file). Returns an
// error text, empty on success.
QString writeTessdConfig(const QString &path, const SimDaemonConfig &config);

} // namespace kiosk::sim
