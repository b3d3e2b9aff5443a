// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "screens/vpp/vpp_invites.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The controller of the VPP invitations button and dialog: the shared invitations (taken
// from the services when the view is complete, unless given) and joining an organization,
// which opens its invitation address and leaves the dialog open.
class VppUserDialogState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(kiosk::VppInvites *invites READ invites WRITE setInvites NOTIFY invitesChanged)

public:
    explicit VppUserDialogState(QObject *parent = nullptr);

    VppInvites *invites() const { return m_invites; }
    void setInvites(VppInvites *invites);

    Q_INVOKABLE void join(const QString &inviteUrl);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void invitesChanged();

private:
    QPointer<VppInvites> m_invites;
};

} // namespace kiosk
