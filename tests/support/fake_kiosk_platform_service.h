// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/kiosk_platform_service.h"

#include <QString>

#include <exception>
#include <utility>

namespace kiosk::test {

// The native host's answers as the test sets them: a user name, or a failure.
class FakeKioskPlatformService : public KioskPlatformService {
public:
    explicit FakeKioskPlatformService(QString userName = QStringLiteral("alice")) : userName(std::move(userName)) {}

    QCoro::Task<QString> getLoggedInUserName() override
    {
        ++calls;
        if (failure)
            std::rethrow_exception(failure);
        co_return std::as_const(userName); // a copy: co_return would move from the member
    }

    QString userName;
    std::exception_ptr failure;
    int calls = 0;
};

} // namespace kiosk::test
