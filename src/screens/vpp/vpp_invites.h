// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/vpp_invites_model.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The JSON object the empty invitations are read from: no welcome name, no users.
inline constexpr auto emptyVppInvitesJsonData = R"({"welcome_name":"","users":[]})";

// The empty invitations, decoded from emptyVppInvitesJsonData.
const VppInvitesModel &emptyVppInvites();

// The current VPP invitations of the user, shared by the home screen's check (which
// fetches them), the top bar's button and the dialog (which redraw on every change). Made
// once by start-up and held by the shared services.
//
// Both lists are kept sorted by organization name compared case-insensitively (names
// that compare equal keep the server's order). `changed` is emitted only when an update
// brings other invitations than the ones held, so an unsorted answer that sorts to the
// held lists redraws nothing.
class VppInvites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made once by start-up and shared through the services")
    // Each entry a map with "organizationName" and "inviteUrl".
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(QVariantList retiredOrganizations READ retiredOrganizations NOTIFY changed)
    Q_PROPERTY(bool hasPendingInvitations READ hasPendingInvitations NOTIFY changed)
    // Neither pending nor retired organizations.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    explicit VppInvites(QObject *parent = nullptr);
    ~VppInvites() override;

    const VppInvitesModel &value() const { return m_value; }

    // Sorts both lists of `model` in place, holds it and notifies the listeners when it
    // differs from the model held; true when it did.
    bool update(VppInvitesModel model);

    // Both lists sorted as the holder keeps them.
    static void sortOrganizations(VppInvitesModel &model);

    QVariantList organizations() const;
    QVariantList retiredOrganizations() const;
    bool hasPendingInvitations() const { return !m_value.organizations.isEmpty(); }
    bool isEmpty() const { return m_value.organizations.isEmpty() && m_value.retiredOrganizations.isEmpty(); }

Q_SIGNALS:
    void changed();

private:
    VppInvitesModel m_value;
};

} // namespace kiosk
