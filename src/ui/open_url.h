// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace kiosk {

// Opens an address through the shared OpenUrlService. When it is not opened
// (OpenUrlServiceException) and `context`, the object that asked (a screen's state), still
// exists, the error snack bar "couldNotLaunchUrl" + address is shown in the user's
// language; once the asker is gone, nothing is shown. Other failures propagate.
QCoro::Task<void> openUrl(QObject *context, QString url);

} // namespace kiosk
