// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/open_url_service.h"

#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

namespace kiosk {

// The OpenUrlService over the desktop's URL opener (QDesktopServices).
//
// Addresses reach this service from data the management server and the daemon send
// (notification links, organisation contacts, App Store links), so only the schemes the
// program itself uses are handed on: a "file:" or custom-scheme link from outside must not
// start a local program through the desktop's handlers.
class UrlLauncherService : public OpenUrlService {
public:
    // The system opener; true when the system took the address.
    using Opener = std::function<bool(const QUrl &)>;

    UrlLauncherService();
    explicit UrlLauncherService(Opener opener);

    QCoro::Task<void> openUrl(QString url) override;

    // http, https, mailto, tel and the App Store schemes.
    static const QSet<QString> &allowedSchemes();

    // The parsed address, or InvalidUrlException: an empty text, a text that is not a URI in
    // strict parsing, or a relative reference (no scheme).
    static QUrl parseUrl(const QString &url);

private:
    Opener m_opener;
};

} // namespace kiosk
