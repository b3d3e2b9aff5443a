// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/fileset_details_sections.h"

#include "fileset_requests/reporting/installation_error_message.h"
#include "l10n/translate_texts.h"
#include "models/fileset_request.h"

#include <QLocale>

namespace kiosk {

std::optional<QString> filesetFailureReason(const FilesetModelBase &fileset, FilesetStatus status,
                                            const TranslateTexts &texts)
{
    if (!allErrorStatuses().contains(status))
        return std::nullopt;
    if (fileset.statusModel && fileset.statusModel->errorMessage() && !fileset.statusModel->errorMessage()->trimmed().isEmpty())
        return fileset.statusModel->errorMessage()->trimmed();
    if (status == FilesetStatus::uninstallationError)
        return texts.appUninstallationFailed(fileset.title);
    return getInstallationErrorMessage(status, fileset.installability, fileset.uninstallability, texts);
}

std::optional<StatusBadge> filesetStatusBadge(const FilesetModelBase &fileset, FilesetStatus status,
                                              const TranslateTexts &texts)
{
    const bool dependency = fileset.installability == FilesetInstallability::dependencyIsNotInstallable
        || fileset.uninstallability == FilesetInstallability::dependentIsInstalled;
    if (dependency) {
        return StatusBadge{StatusBadge::Kind::information, QStringLiteral("assets/icons/information.svg"),
                           getInstallationErrorMessage(status, fileset.installability, fileset.uninstallability, texts)};
    }
    // The row is there for the failures of an installation and for a timeout (a failed
    // uninstallation has none); it tells the reason.
    if (status == FilesetStatus::timeout || installErrorStatuses().contains(status)) {
        if (const std::optional<QString> reason = filesetFailureReason(fileset, status, texts))
            return StatusBadge{StatusBadge::Kind::error, QStringLiteral("assets/icons/warning--alt.svg"), *reason};
    }
    if (status == FilesetStatus::installed)
        return StatusBadge{StatusBadge::Kind::installed, QStringLiteral("assets/icons/checkmark--outline.svg"),
                           texts.installedStatus()};
    return std::nullopt;
}

QList<InformationItem> filesetInformationItems(const FilesetDetailsModel &fileset, const TranslateTexts &texts)
{
    QList<InformationItem> items;
    if (fileset.releaseDate && fileset.releaseDate->isValid())
        items.append({QStringLiteral("assets/icons/recently-viewed.svg"), texts.updatedLabel(),
                      formatReleaseDate(*fileset.releaseDate)});
    if (fileset.version)
        items.append({QStringLiteral("assets/icons/version.svg"), QStringLiteral("Version"), *fileset.version});
    if (fileset.size)
        items.append({QStringLiteral("assets/icons/package.svg"), texts.sizeLabel(), *fileset.size});
    return items;
}

QString formatReleaseDate(const QDateTime &date)
{
    // The day is taken in the date's own time zone without conversion, so 23:30 UTC on 5 March
    // 2024 reads "5 Mar 2024" everywhere.
    static const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
    // "d MMM y" in the usual notation; Qt spells the full year "yyyy".
    return usEnglish.toString(date.date(), QStringLiteral("d MMM yyyy"));
}

} // namespace kiosk
