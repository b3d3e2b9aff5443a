// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/vpp_invites_model.h"

#include "utils/bidi_text.h"
#include "utils/json_reader.h"

namespace kiosk {

namespace {

constexpr std::string_view registeredStatus = "Registered";
constexpr std::string_view retiredStatus = "Retired";

// The value under a key that must be there and must not be null.
json::element required(const json::Fields<2> &fields, size_t i, const char *expected)
{
    const std::optional<json::element> value = fields.get(i);
    if (!value)
        throw JsonTypeError(QString::fromUtf8(fields.key(i).data(), qsizetype(fields.key(i).size())),
                            QString::fromLatin1(expected), fields.seen(i) ? QStringLiteral("null") : QStringLiteral("nothing"));
    return *value;
}

} // namespace

VppOrganization VppOrganization::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"organization_name", "invite_url"};
    const json::Fields<2> f(obj, names);
    VppOrganization result;
    result.organizationName = withoutBidiControls(json::toString(required(f, 0, "a text"), f.key(0)));
    result.inviteUrl = f.stringOr(1);
    return result;
}

VppInvitesModel VppInvitesModel::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"welcome_name", "users"};
    const json::Fields<2> f(obj, names);
    VppInvitesModel result;
    result.welcomeName = json::toString(required(f, 0, "a text"), f.key(0));
    const json::array users = json::toArray(required(f, 1, "a list"), f.key(1));

    qsizetype index = 0;
    for (const json::element item : users) {
        // Every element is read whole, whatever its status, so a malformed element fails the
        // record instead of being skipped because of the list it would have landed in.
        try {
            const json::object user = json::toObject(item, {});
            const std::optional<std::string_view> status = json::optionalUtf8(user, "status");
            VppOrganization organization = VppOrganization::fromJson(user);
            if (status == registeredStatus) {
                if (!organization.inviteUrl.isEmpty())
                    result.organizations.append(std::move(organization));
            } else if (status == retiredStatus) {
                result.retiredOrganizations.append(std::move(organization));
            }
        } catch (JsonTypeError &error) {
            error.prependIndex(index);
            error.prependKey(f.key(1));
            throw;
        }
        ++index;
    }
    return result;
}

} // namespace kiosk
