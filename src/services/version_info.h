// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// The application's version as the platform reports it, and the build it came from.
struct VersionInfo {
    QString version;
    QString buildNumber;

    friend bool operator==(const VersionInfo &, const VersionInfo &) = default;
};

} // namespace kiosk
