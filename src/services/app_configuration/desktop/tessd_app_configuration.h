// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMetaType>
#include <QString>

#include <array>

namespace kiosk {

// One booster as the daemon's configuration names it. A booster whose address is still the
// placeholder is not set, whatever its port says.
struct BoosterConfig {
    static constexpr auto unsetAddress = "no.booster.set";

    QString address = QString::fromLatin1(unsetAddress);
    qint64 port = 0;

    bool isSet() const { return address != QLatin1String(unsetAddress); }

    friend bool operator==(const BoosterConfig &, const BoosterConfig &) = default;
};

// What the kiosk takes from the daemon's configuration file. A value type: copies never
// change each other. Integers are kept at 64 bits and without range checks, so a value in
// the file reaches its user unchanged instead of being silently cut to another number.
struct TessdAppConfiguration {
    static constexpr int boosterCount = 5;

    QString server = QStringLiteral("no.server.set");
    qint64 kioskPort = 20020;
    qint64 monitorPort = 20010;
    qint64 primaryPort = 20015;
    qint64 debugLevel = 10;
    qint64 fileCheckInterval = 86400; // seconds
    qint64 tickleInterval = 120; // seconds
    std::array<BoosterConfig, boosterCount> boosters{}; // booster 1 to booster 5

    // The printable form is the type name alone: the record is logged on every read, and
    // the server address and ports have no business in every log line.
    QString toString() const { return QStringLiteral("TessdAppConfiguration"); }

    friend bool operator==(const TessdAppConfiguration &, const TessdAppConfiguration &) = default;
};

// The record with every default; what a failed read yields.
const TessdAppConfiguration &defaultConfiguration();

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::TessdAppConfiguration)
