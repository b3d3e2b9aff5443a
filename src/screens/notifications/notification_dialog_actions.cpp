// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/notification_dialog_actions.h"

namespace kiosk {

NotificationDialogActions getNotificationDialogActions(const NotificationModel &notification)
{
    using Kind = NotificationDialogAction::Kind;
    NotificationDialogActions actions;
    if (notification.hasLink()) {
        actions.buttons = {{Kind::close, TextId::closeButton, false},
                           {Kind::openLink, Wording::verbatim(notification.urlLabel), true}};
        actions.alignment = Qt::AlignRight;
    } else {
        actions.buttons = {{Kind::close, Wording::verbatim(QStringLiteral("OK")), true}};
        actions.alignment = Qt::AlignHCenter;
    }
    return actions;
}

} // namespace kiosk
