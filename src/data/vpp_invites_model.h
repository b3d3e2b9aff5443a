#pragma once

#include <QList>
#include <QString>

namespace kiosk {

// One organization of the Volume Purchase Program that the user may join (or has left).
struct VppOrganization {
    QString organizationName;
    QString inviteUrl;

    friend bool operator==(const VppOrganization &, const VppOrganization &) = default;
};

// The invitations of the management server for the logged-in user.
struct VppInvitesModel {
    QString welcomeName;
    QList<VppOrganization> organizations;
    QList<VppOrganization> retiredOrganizations;

    friend bool operator==(const VppInvitesModel &, const VppInvitesModel &) = default;
};

} // namespace kiosk
