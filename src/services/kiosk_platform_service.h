// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kiosk {

// What the program asks of the native host application that carries it.
class KioskPlatformService {
public:
    virtual ~KioskPlatformService() = default;

    // The name of the user logged in to the desktop.
    virtual QCoro::Task<QString> getLoggedInUserName() = 0;
};

} // namespace kiosk
