// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/package_info_service.h"

namespace kiosk::test {

// The application's version as the test sets it; every read is counted.
class FakePackageInfoService : public PackageInfoService {
public:
    explicit FakePackageInfoService(VersionInfo info = {QStringLiteral("1.2.3"), QStringLiteral("8537c83d")})
        : m_info(std::move(info))
    {
    }

    void setVersionInfo(VersionInfo info) { m_info = std::move(info); }
    int reads = 0;

    QCoro::Task<VersionInfo> getVersionInfo() override
    {
        ++reads;
        co_return VersionInfo(m_info);
    }

private:
    VersionInfo m_info;
};

} // namespace kiosk::test
