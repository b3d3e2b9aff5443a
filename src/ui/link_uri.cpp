// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/link_uri.h"

#include <QUrl>

namespace kiosk {

QString linkUri(LinkType type, const QString &text)
{
    const QString scheme = type == LinkType::tel ? QStringLiteral("tel") : QStringLiteral("mailto");
    QUrl url;
    url.setScheme(scheme);
    url.setPath(text, QUrl::DecodedMode);
    if (url.isValid())
        return url.toString(QUrl::FullyEncoded);
    // A path that QUrl will not take as it is (one starting with "//" would read as a host):
    // every character outside the path's own set is encoded, slashes included.
    return scheme + u':' + QString::fromLatin1(QUrl::toPercentEncoding(text, "!$&'()*+,;=:@"));
}

} // namespace kiosk
