// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/fileset_badges.h"

#include "models/fileset_request.h"

namespace kiosk {

FilesetBadges filesetBadges(const FilesetModelBase &fileset, FilesetStatus status)
{
    FilesetBadges badges;
    if (fileset.rebootMode == FilesetRebootMode::hard)
        badges.restart = FilesetBadges::Restart::hard;
    else if (fileset.rebootMode == FilesetRebootMode::soft)
        badges.restart = FilesetBadges::Restart::soft;

    // Any status but installed keeps this badge, so an update whose installation failed can show
    // both the update and the error badge.
    badges.update = fileset.type == FilesetType::update && status != FilesetStatus::installed;

    // A dependency explains more than the failure it causes, so it wins over an error status.
    const bool dependency = fileset.installability == FilesetInstallability::dependencyIsNotInstallable
        || fileset.uninstallability == FilesetInstallability::dependentIsInstalled;
    // Only these two dependency values count here; a fileset blocked for another reason falls
    // through to the status test.
    if (dependency)
        badges.problem = FilesetBadges::Problem::information;
    else if (installErrorStatuses().contains(status))
        badges.problem = FilesetBadges::Problem::error;
    return badges;
}

QString restartBadgeIcon(FilesetBadges::Restart restart)
{
    // Without a default label, a compiler with switch warnings can point out an enumerator added
    // later; until it is handled, the final return gives it no icon.
    switch (restart) {
    case FilesetBadges::Restart::none: return {};
    case FilesetBadges::Restart::soft: return QStringLiteral("assets/icons/reboot--soft.svg");
    case FilesetBadges::Restart::hard: return QStringLiteral("assets/icons/reboot--hard.svg");
    }
    return {};
}

QString problemBadgeIcon(FilesetBadges::Problem problem)
{
    switch (problem) {
    case FilesetBadges::Problem::none: return {};
    case FilesetBadges::Problem::information: return QStringLiteral("assets/icons/information.svg");
    case FilesetBadges::Problem::error: return QStringLiteral("assets/icons/warning--alt.svg");
    }
    return {};
}

QString problemBadgeLabel(FilesetBadges::Problem problem)
{
    switch (problem) {
    case FilesetBadges::Problem::none: return {};
    case FilesetBadges::Problem::information: return QStringLiteral("information");
    case FilesetBadges::Problem::error: return QStringLiteral("error");
    }
    return {};
}

} // namespace kiosk
