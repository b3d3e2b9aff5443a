// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/deep_link_queue.h"

namespace kiosk {

bool DeepLinkQueue::deliver(const QString &text)
{
    const std::optional<DeepLink> link = parseDeepLink(text);
    if (!link)
        return false;
    m_pending = link;
    Q_EMIT linkArrived();
    return true;
}

std::optional<DeepLink> DeepLinkQueue::take()
{
    return std::exchange(m_pending, std::nullopt);
}

QString deepLinkText(const DeepLink &link)
{
    const QString prefix = QString::fromLatin1(DeepLink::scheme) + QStringLiteral("://");
    switch (link.kind) {
    case DeepLink::Kind::fileset:
        return prefix + QStringLiteral("fileset/") + QString::number(link.id);
    case DeepLink::Kind::category:
        return prefix + QStringLiteral("category/") + QString::number(link.id);
    case DeepLink::Kind::information:
        break;
    }
    return prefix + QStringLiteral("information");
}

} // namespace kiosk
