// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace kiosk {

// Finds the address under which this device is known on its network, for the information screen.
// It only looks at the local interfaces; it sends nothing.
class IpAddressFinder {
public:
    virtual ~IpAddressFinder() = default;

    // The first usable address of the first interface that has one, in the order the operating
    // system lists the interfaces; "" when there is none.
    virtual QString findMyIp() const;

    // The same choice over given interfaces (each one a list of its addresses): loopback and
    // link-local addresses do not count; IPv4 and IPv6 both do.
    static QString firstUsableAddress(const QList<QList<QHostAddress>> &interfaces);
};

} // namespace kiosk
