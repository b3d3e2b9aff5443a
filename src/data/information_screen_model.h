// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// The organization that manages the device, as the information screen shows it.
struct InformationScreenModel {
    QString organizationName;
    QString organizationShortName;
    QString organizationAddress;
    QString organizationEmail;
    QString organizationPhone;
    QString mdmServerHost;
    std::optional<QDateTime> lastVerified; // local time

    // Texts trimmed and without bidirectional controls, "" when absent or null; "last_verified" is an ISO 8601 date-time
    // (a text without an offset is taken as local time). A value of another kind, or a
    // "last_verified" that is no date-time, fails with JsonTypeError.
    static InformationScreenModel fromJson(const simdjson::dom::object &obj);

    bool isEmpty() const
    {
        return organizationName.isEmpty() && organizationShortName.isEmpty() && organizationAddress.isEmpty()
            && organizationEmail.isEmpty() && organizationPhone.isEmpty() && mdmServerHost.isEmpty() && !lastVerified;
    }

    friend bool operator==(const InformationScreenModel &, const InformationScreenModel &) = default;
};

} // namespace kiosk
