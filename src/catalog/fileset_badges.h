// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"
#include "models/fileset_model.h"

#include <QString>

namespace kiosk {

// Which badges a catalog card shows beside its title, decided from the fileset and the
// status it shows now (read live from its tracker by the caller).
struct FilesetBadges {
    enum class Restart { none, soft, hard };
    // information: a dependency keeps the fileset from being installed or removed;
    // error: an installation of it has failed.
    enum class Problem { none, information, error };

    Restart restart = Restart::none;
    // An update that is not installed yet; its card is also framed in the primary colour.
    bool update = false;
    Problem problem = Problem::none;

    bool operator==(const FilesetBadges &) const = default;
};

FilesetBadges filesetBadges(const FilesetModelBase &fileset, FilesetStatus status);

// The icon asset of each badge ("assets/icons/…"); empty for none.
QString restartBadgeIcon(FilesetBadges::Restart restart);
QString problemBadgeIcon(FilesetBadges::Problem problem);
// The problem badge's accessibility label: "information" or "error"; empty for none.
QString problemBadgeLabel(FilesetBadges::Problem problem);

} // namespace kiosk
