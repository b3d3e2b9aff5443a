// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_language.h"

#include "utils/logging.h"

namespace kiosk {

QString catalogueResourcePath(const QString &localeName)
{
    return QStringLiteral(":/i18n/kiosk_") + localeName + QStringLiteral(".qm");
}

TranslateLanguage::TranslateLanguage(const QString &localeName) : m_localeName(localeName)
{
    const QString path = catalogueResourcePath(localeName);
    m_loaded = m_translator.load(path);
    if (!m_loaded)
        logger().e(QStringLiteral("could not load the text catalogue ") + path);
}

QString TranslateLanguage::text(const char *key) const
{
    // The catalogues are keyed by id alone: no context, no disambiguation.
    const QString found = m_translator.translate(nullptr, key);
    if (found.isNull()) {
        logger().w(QStringLiteral("no \"") + m_localeName + QStringLiteral("\" text for the key ")
                   + QLatin1String(key));
        return QString::fromLatin1(key);
    }
    return found;
}

} // namespace kiosk
