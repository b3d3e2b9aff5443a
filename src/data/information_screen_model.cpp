// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/information_screen_model.h"

#include "utils/bidi_text.h"
#include "utils/iso8601.h"
#include "utils/json_reader.h"

namespace kiosk {

namespace {

std::optional<QDateTime> readDateTime(const json::Fields<7> &fields, size_t i)
{
    const std::optional<QString> text = fields.optionalString(i);
    // An absent time is a normal result and stays empty; only a text that is present but cannot be
    // parsed is an error.
    if (!text)
        return std::nullopt;
    // The server writes microseconds; the time keeps milliseconds.
    const std::optional<QDateTime> parsed = parseIso8601DateTime(*text);
    // The key's name is fetched by the same index as its value, so the error names the field that
    // failed.
    if (!parsed)
        throw JsonTypeError(QString::fromUtf8(fields.key(i).data(), qsizetype(fields.key(i).size())),
                            QStringLiteral("an ISO 8601 date-time"), QStringLiteral("a text that is none"));
    return parsed->toLocalTime();
}

} // namespace

InformationScreenModel InformationScreenModel::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<7>::Keys names{"organization_name",  "organization_short_name",
                                                 "organization_address", "organization_email",
                                                 "organization_phone", "mdm_server_host",
                                                 "last_verified"};
    const json::Fields<7> f(obj, names);
    InformationScreenModel result;
    result.organizationName = withoutBidiControls(f.stringOr(0).trimmed());
    result.organizationShortName = withoutBidiControls(f.stringOr(1).trimmed());
    result.organizationAddress = withoutBidiControls(f.stringOr(2).trimmed());
    result.organizationEmail = withoutBidiControls(f.stringOr(3).trimmed());
    result.organizationPhone = withoutBidiControls(f.stringOr(4).trimmed());
    result.mdmServerHost = f.stringOr(5).trimmed();
    result.lastVerified = readDateTime(f, 6);
    return result;
}

} // namespace kiosk
