// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_texts.h"

#include "utils/bidi_text.h"

#include <QLocale>

namespace kiosk {

QString fillParameters(const QString &pattern, std::initializer_list<QString> arguments)
{
    QString result;
    result.reserve(pattern.size() + 32);
    const qsizetype count = qsizetype(arguments.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const char16_t next = pattern.at(i + 1).unicode();
            const int digit = next - u'0';
            if (next >= u'1' && next <= u'9' && digit <= count) {
                // Titles and other outside texts: their direction stays inside them.
                result += bidiIsolated(*(arguments.begin() + (digit - 1)));
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString TranslateTexts::appInstallationSuccessful(const QString &title) const
{
    return fillParameters(text("appInstallationSuccessful"), {title});
}

QString TranslateTexts::appUpdateInstallationSuccessful(const QString &title) const
{
    return fillParameters(text("appUpdateInstallationSuccessful"), {title});
}

QString TranslateTexts::appUninstallationSuccessful(const QString &title) const
{
    return fillParameters(text("appUninstallationSuccessful"), {title});
}

QString TranslateTexts::appInstallationFailedWithError(const QString &title, const QString &error) const
{
    return fillParameters(text("appInstallationFailedWithError"), {title, error});
}

QString TranslateTexts::appUninstallationFailedWithError(const QString &title, const QString &error) const
{
    return fillParameters(text("appUninstallationFailedWithError"), {title, error});
}

QString TranslateTexts::appInstallationFailed(const QString &title) const
{
    return fillParameters(text("appInstallationFailed"), {title});
}

QString TranslateTexts::appUninstallationFailed(const QString &title) const
{
    return fillParameters(text("appUninstallationFailed"), {title});
}

QString TranslateTexts::uninstallDialogTitle(const QString &title) const
{
    return fillParameters(text("uninstallDialogTitle"), {title});
}

QString TranslateTexts::uninstallDialogContent(const QString &title) const
{
    return fillParameters(text("uninstallDialogContent"), {title});
}

QString TranslateTexts::downloadingProgress(const QString &percent) const
{
    return fillParameters(text("downloadingProgress"), {percent});
}

QString TranslateTexts::formatCount(qint64 count) const
{
    return QLocale(localeName()).toString(count);
}

QString TranslateTexts::installAllButton(qint64 count) const
{
    return fillParameters(text("installAllButton"), {formatCount(count)});
}

QString TranslateTexts::installAllDialogTitle(const QString &category) const
{
    return fillParameters(text("installAllDialogTitle"), {category});
}

QString TranslateTexts::installationOfItemsRequested(qint64 count) const
{
    return fillParameters(text("installationOfItemsRequested"), {formatCount(count)});
}

QString TranslateTexts::resultsInCategory(const QString &category) const
{
    return fillParameters(text("resultsInCategory"), {category});
}

QString TranslateTexts::informationAppVersion(const QString &version) const
{
    return fillParameters(text("informationAppVersion"), {version});
}

QString TranslateTexts::informationBuildNumber(const QString &buildNumber) const
{
    return fillParameters(text("informationBuildNumber"), {buildNumber});
}

QString TranslateTexts::couldNotLaunchUrl(const QString &address) const
{
    return fillParameters(text("couldNotLaunchUrl"), {address});
}

} // namespace kiosk
