// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/notification_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUrl>

#include <functional>

class QObject;

namespace kiosk {

class Navigator;

// Shows a user notification in full, as a modal dialog on the desktop or a bottom sheet in
// the phone layout, on the navigation stack; neither closes on a click outside.
//
// Several may be open at once (one per clicked system notification): the count of open
// ones is program-wide, and every dialog opened while another is open has a transparent
// barrier, so that stacked dialogs do not darken the screen further.
class NotificationDialogs {
public:
    using IsPhone = std::function<QCoro::Task<bool>()>;

    // The app's navigator and the app's phone-layout test unless others are given (tests).
    explicit NotificationDialogs(Navigator *navigator = nullptr, IsPhone isPhone = {});

    // Completes once the dialog (or sheet) has been closed, with true when the user closed
    // it (its buttons, its close icon, Escape) and false when the program removed it (a
    // redirect home, the locked-device notice) or it never opened: at once, without showing
    // anything, when `context` (the screen that asks) is gone before it could open.
    QCoro::Task<bool> showNotification(QObject *context, NotificationModel notification);

    // The notification dialogs and sheets open now, in the whole program.
    static int openNotificationDialogCount();

    static QUrl dialogUrl();
    static QUrl sheetUrl();

private:
    Navigator *navigator() const;

    QPointer<Navigator> m_navigator;
    IsPhone m_isPhone;
};

} // namespace kiosk
