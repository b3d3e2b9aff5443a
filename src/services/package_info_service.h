// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/version_info.h"

#include <QCoro/QCoroTask>

namespace kiosk {

// The application's own version information.
class PackageInfoService {
public:
    virtual ~PackageInfoService() = default;
    virtual QCoro::Task<VersionInfo> getVersionInfo() = 0;
};

} // namespace kiosk
