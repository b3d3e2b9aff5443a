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

QString TranslateTexts::formatCount(qint64 count) const
{
    return QLocale(localeName()).toString(count);
}

} // namespace kiosk
