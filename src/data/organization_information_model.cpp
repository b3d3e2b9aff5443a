// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/organization_information_model.h"

#include "utils/bidi_text.h"
#include "utils/json_reader.h"

namespace kiosk {

OrganizationInformationModel OrganizationInformationModel::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<3>::Keys names{"OrganizationLostModeMessage", "OrganizationLostModeFootnote",
                                                 "OrganizationPhone"};
    const json::Fields<3> f(obj, names);
    OrganizationInformationModel result;
    result.lostModeMessage = withoutBidiControls(f.stringOr(0).trimmed());
    result.lostModeFootnote = withoutBidiControls(f.stringOr(1).trimmed());
    result.phone = withoutBidiControls(f.stringOr(2).trimmed());
    return result;
}

} // namespace kiosk
