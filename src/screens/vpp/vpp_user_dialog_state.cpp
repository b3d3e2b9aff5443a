// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/vpp/vpp_user_dialog_state.h"

#include "screens/vpp/vpp_invites.h"
#include "services/service_registry.h"
#include "ui/open_url.h"

namespace kiosk {

VppUserDialogState::VppUserDialogState(QObject *parent) : QObject(parent) {}

void VppUserDialogState::setInvites(VppInvites *invites)
{
    if (invites == m_invites)
        return;
    m_invites = invites;
    Q_EMIT invitesChanged();
}

void VppUserDialogState::componentComplete()
{
    if (!m_invites)
        setInvites(ServiceRegistry::findCurrent<VppInvites>());
}

void VppUserDialogState::join(const QString &inviteUrl)
{
    openUrl(this, inviteUrl);
}

} // namespace kiosk
