// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

class TranslateTexts;

// The maker's legal-information page, opened by the information screen's privacy link.
inline constexpr auto makerLegalPageUrl = "https://tessaro.example/legal";

// The rights line of the information screen's footer: "© Tessaro. " and the localised
// "All Rights Reserved.".
QString makerRightsNotice(const TranslateTexts &texts);

} // namespace kiosk
