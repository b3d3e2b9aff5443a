// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/package_info_plus_service.h"

#include <QCoreApplication>

#ifndef KIOSK_APP_VERSION
// Applies only when the build does not define the version.
#define KIOSK_APP_VERSION "0.0.0"
#endif

namespace kiosk {

QString PackageInfoPlusService::builtVersion()
{
    return QStringLiteral(KIOSK_APP_VERSION);
}

QCoro::Task<VersionInfo> PackageInfoPlusService::getVersionInfo()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = builtVersion();
    co_return VersionInfo{version, QString::fromLatin1(buildNumber)};
}

} // namespace kiosk
