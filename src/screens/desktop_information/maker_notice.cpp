/*
 * Builds the footer's rights line; only its closing phrase changes with the language.
 */
#include "screens/desktop_information/maker_notice.h"

#include "l10n/translate_texts.h"

namespace kiosk {

QString makerRightsNotice(const TranslateTexts &texts)
{
    return QStringLiteral("© Tessaro") + QStringLiteral(". ") + texts.allRightsReserved();
}

} // namespace kiosk
