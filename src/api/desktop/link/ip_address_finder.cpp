// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/link/ip_address_finder.h"

#include <QNetworkInterface>

namespace kiosk {

QString IpAddressFinder::findMyIp() const
{
    QList<QList<QHostAddress>> interfaces;
    const auto all = QNetworkInterface::allInterfaces();
    interfaces.reserve(all.size());
    for (const QNetworkInterface &interface : all) {
        QList<QHostAddress> addresses;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            addresses.append(entry.ip());
        interfaces.append(addresses);
    }
    return firstUsableAddress(interfaces);
}

QString IpAddressFinder::firstUsableAddress(const QList<QList<QHostAddress>> &interfaces)
{
    for (const auto &addresses : interfaces) {
        for (const QHostAddress &address : addresses) {
            if (address.isNull() || address.isLoopback() || address.isLinkLocal())
                continue;
            return address.toString();
        }
    }
    return QString();
}

} // namespace kiosk
