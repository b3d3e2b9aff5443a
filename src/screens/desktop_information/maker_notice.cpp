// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/maker_notice.h"

#include "l10n/translate_texts.h"

namespace kiosk {

QString makerRightsNotice(const TranslateTexts &texts)
{
    return QStringLiteral("© Tessaro") + QStringLiteral(". ") + texts.allRightsReserved();
}

} // namespace kiosk
