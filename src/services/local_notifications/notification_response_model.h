// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QtGlobal>

namespace kiosk {

// The user activated one of the program's notifications.
struct NotificationResponseModel {
    // The program's id of the notification; 0 when the platform gives none.
    qint64 notificationId = 0;

    friend bool operator==(const NotificationResponseModel &, const NotificationResponseModel &) = default;
};

} // namespace kiosk
