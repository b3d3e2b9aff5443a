// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/translate_language.h"

namespace kiosk {

QString TranslateLanguage::text(TextId id) const
{
    // The wording stays where the compiler put it; a QString over it copies nothing.
    const std::u16string_view wording = m_column[int(id)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(wording.data()), qsizetype(wording.size()));
}

} // namespace kiosk
