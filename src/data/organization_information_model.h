// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// The organization's texts for a locked or missing device.
struct OrganizationInformationModel {
    QString lostModeMessage;
    QString lostModeFootnote;
    QString phone;

    // Each text without surrounding white space; "" when its key is absent or null.
    static OrganizationInformationModel fromJson(const simdjson::dom::object &obj);

    friend bool operator==(const OrganizationInformationModel &, const OrganizationInformationModel &) = default;
};

} // namespace kiosk
