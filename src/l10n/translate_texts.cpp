// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_texts.h"

#include "utils/bidi_text.h"
#include "utils/logging.h"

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

std::optional<TextId> textIdOf(const char *key)
{
    // Only tests and diagnostics ask by name; a scan of the table is quick enough for them.
    for (int i = 0; i < textCount; ++i) {
        if (qstrcmp(textKeys[i], key) == 0)
            return TextId(i);
    }
    return std::nullopt;
}

QString TranslateTexts::text(const char *key) const
{
    if (const auto id = textIdOf(key))
        return text(*id);
    logger().w(QStringLiteral("no text for the key ") + QLatin1String(key));
    return QString::fromLatin1(key);
}

QString TranslateTexts::formatCount(qint64 count) const
{
    return QLocale(localeName()).toString(count);
}

} // namespace kiosk
