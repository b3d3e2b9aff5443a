// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/url_launcher_service.h"

#include <QDesktopServices>

#include <exception>

namespace kiosk {

UrlLauncherService::UrlLauncherService() : UrlLauncherService([](const QUrl &url) { return QDesktopServices::openUrl(url); }) {}

UrlLauncherService::UrlLauncherService(Opener opener) : m_opener(std::move(opener)) {}

const QSet<QString> &UrlLauncherService::allowedSchemes()
{
    static const QSet<QString> schemes{
        QStringLiteral("http"),      QStringLiteral("https"),      QStringLiteral("mailto"),
        QStringLiteral("tel"),       QStringLiteral("itms-apps"),  QStringLiteral("itms-appss"),
        QStringLiteral("macappstore"),
    };
    return schemes;
}

QUrl UrlLauncherService::parseUrl(const QString &url)
{
    if (url.trimmed().isEmpty())
        throw InvalidUrlException(url, QStringLiteral("empty address"));
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        throw InvalidUrlException(url, parsed.errorString());
    if (parsed.isRelative())
        throw InvalidUrlException(url, QStringLiteral("not an absolute address"));
    return parsed;
}

// Taken by value, so the text lives in the coroutine's own frame and not in the caller's.
QCoro::Task<void> UrlLauncherService::openUrl(QString url)
{
    const QUrl parsed = parseUrl(url);
    if (!allowedSchemes().contains(parsed.scheme().toLower()))
        throw CannotOpenUrlException(url, u"links of the scheme \"" + parsed.scheme() + u"\" are not opened");
    bool opened = false;
    // A std::exception from the opener becomes the same type as a plain refusal, with its message
    // kept; other thrown types pass through.
    try {
        opened = m_opener(parsed);
    } catch (const std::exception &error) {
        throw CannotOpenUrlException(url, QString::fromUtf8(error.what()));
    }
    if (!opened)
        throw CannotOpenUrlException(url, QStringLiteral("the system did not open it"));
    co_return;
}

} // namespace kiosk
