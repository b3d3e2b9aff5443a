// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/wording.h"
#include "models/notification_model.h"

#include <QList>
#include <QString>
#include <Qt>

namespace kiosk {

// One button under a notification dialog.
struct NotificationDialogAction {
    enum class Kind { close, openLink };
    Kind kind = Kind::close;
    Wording label;
    // The filled button in the primary colour; the other is white with a border.
    bool primary = false;

    friend bool operator==(const NotificationDialogAction &, const NotificationDialogAction &) = default;
};

struct NotificationDialogActions {
    QList<NotificationDialogAction> buttons;
    // Along the bottom of the dialog: at the end with a link, centred without.
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// With a link: "Close" (closeButton), then the primary button labelled urlLabel, which
// opens the address and leaves the dialog open. Without one: a primary "OK" (the same in
// every language) that closes the dialog.
NotificationDialogActions getNotificationDialogActions(const NotificationModel &notification);

} // namespace kiosk
