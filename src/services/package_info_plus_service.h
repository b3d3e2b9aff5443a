// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/package_info_service.h"

namespace kiosk {

// Version from the application object (set at start-up from the project's version), with
// the build number fixed when the program is built.
class PackageInfoPlusService : public PackageInfoService {
public:
    static constexpr auto buildNumber = "8537c83d";

    QCoro::Task<VersionInfo> getVersionInfo() override;

    // The project's version compiled into the program, for when no application object
    // carries one.
    static QString builtVersion();
};

} // namespace kiosk
