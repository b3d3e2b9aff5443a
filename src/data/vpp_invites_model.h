// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// One organization of the Volume Purchase Program that the user may join (or has left).
struct VppOrganization {
    QString organizationName;
    QString inviteUrl;

    // One element of the server's "users" list: "organization_name" is a required text,
    // "invite_url" a text that defaults to "".
    static VppOrganization fromJson(const simdjson::dom::object &obj);

    friend bool operator==(const VppOrganization &, const VppOrganization &) = default;
};

// The invitations of the management server for the logged-in user.
struct VppInvitesModel {
    QString welcomeName;
    // Registered with the organization and holding a link to accept the invitation.
    QList<VppOrganization> organizations;
    // Organizations the user has been retired from.
    QList<VppOrganization> retiredOrganizations;

    // "welcome_name" (a text) and "users" (a list of objects) are required; a value of
    // another kind anywhere fails the whole record with JsonTypeError.
    static VppInvitesModel fromJson(const simdjson::dom::object &obj);

    friend bool operator==(const VppInvitesModel &, const VppInvitesModel &) = default;
};

} // namespace kiosk
