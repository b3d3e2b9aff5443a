// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kiosk {

class TranslateTexts;

// The status row of the details screen: shown for an installed fileset and for one with a
// problem to explain (a failed request, a timeout, a dependency in the way).
struct StatusBadge {
    enum class Kind { information, error, installed };
    Kind kind = Kind::installed;
    QString iconAsset;
    QString text;

    bool operator==(const StatusBadge &) const = default;
};

// Why the fileset's last request failed, while its status says it did (any error status):
// the daemon's error message when it sent one, else the sentence for the status. None
// otherwise, so the reason stays exactly until the status changes.
std::optional<QString> filesetFailureReason(const FilesetModelBase &fileset, FilesetStatus status,
                                            const TranslateTexts &texts);

// None when the status row is not shown. The row of a failed installation or a timeout
// tells its reason (filesetFailureReason).
std::optional<StatusBadge> filesetStatusBadge(const FilesetModelBase &fileset, FilesetStatus status,
                                              const TranslateTexts &texts);

// One entry of the information section.
struct InformationItem {
    QString iconAsset;
    QString label;
    QString value;

    bool operator==(const InformationItem &) const = default;
};

// Release date, version and size, each only when known; empty: no section.
QList<InformationItem> filesetInformationItems(const FilesetDetailsModel &fileset, const TranslateTexts &texts);

// "5 Mar 2024": day, short month name and year in US English, whatever the interface
// language (the catalog's dates read the same on every machine).
QString formatReleaseDate(const QDateTime &date);

} // namespace kiosk
