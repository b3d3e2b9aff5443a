// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/store/convert_types.h"

#include "utils/bidi_text.h"
#include "utils/format_error.h"
#include "utils/iso8601.h"
#include "utils/strict_base64.h"

namespace kiosk {

const QMap<KioskFilesetStatus, FilesetStatus> &filesetStatusMap()
{
    using K = KioskFilesetStatus;
    using F = FilesetStatus;
    static const QMap<K, F> map{
        {K::notInstalled, F::notInstalled},
        {K::waitingForInstallation, F::pendingInstallation},
        {K::downloading, F::pendingInstallation},
        {K::installing, F::pendingInstallation},
        {K::installed, F::installed},
        {K::uninstalling, F::pendingUninstallation},
        {K::reinstall, F::pendingInstallation},
        {K::installFailed, F::installationError},
        {K::appStoreVppUserNotAssociated, F::appStoreVppUserNotAssociated},
        {K::appStoreFatalError, F::appStoreFatalError},
        {K::appStoreLicenseAssociated, F::notInstalled},
        {K::appStoreNotEnoughLicenses, F::appStoreNotEnoughLicenses},
        {K::appStoreNoLicenseNeeded, F::pendingInstallation},
        {K::appStoreNoVppUser, F::appStoreNoVppUser},
        {K::appStoreVppUserRetired, F::appStoreVppUserIsRetired},
        {K::appStoreNoVppToken, F::appStoreNoVppToken},
        {K::appStoreInstalled, F::installed},
        {K::appStoreInstalling, F::pendingInstallation},
        {K::appStoreAssetNotDeviceAssignable, F::appStoreAssetNotDeviceAssignable},
        {K::waitingForDownload, F::pendingInstallation},
        {K::mdmEnrollmentMissing, F::mdmEnrollmentMissing},
        {K::mdmOsUpdatePreparing, F::pendingInstallation},
        {K::invalid, F::invalid},
    };
    return map;
}

const QMap<KioskInfoFilesetType, FilesetType> &filesetTypeMap()
{
    using K = KioskInfoFilesetType;
    static const QMap<K, FilesetType> map{
        {K::appStoreMacApp, FilesetType::app},
        {K::appStoreiOSApp, FilesetType::app},
        {K::appStoreBook, FilesetType::book},
        {K::appStoreUniversalApp, FilesetType::app},
        {K::autoPkg, FilesetType::app},
        {K::winget, FilesetType::app},
        {K::profile, FilesetType::profile},
        {K::osUpdate, FilesetType::update},
    };
    return map;
}

const QMap<KioskFilesetRebootMode, FilesetRebootMode> &filesetRebootModeMap()
{
    using K = KioskFilesetRebootMode;
    static const QMap<K, FilesetRebootMode> map{
        {K::none, FilesetRebootMode::none},
        {K::soft, FilesetRebootMode::soft},
        {K::hard, FilesetRebootMode::hard},
    };
    return map;
}

const QMap<KioskFilesetInstallability, FilesetInstallability> &filesetInstallabilityMap()
{
    using K = KioskFilesetInstallability;
    using F = FilesetInstallability;
    static const QMap<K, F> map{
        {K::installable, F::installable},
        {K::uninstallable, F::uninstallable},
        {K::deviceRequiresMDMEnrolment, F::deviceRequiresMDMEnrolment},
        {K::dependencyIsNotInstallable, F::dependencyIsNotInstallable},
        {K::dependentIsInstalled, F::dependentIsInstalled},
        {K::installed, F::installed},
        {K::notInstalled, F::notInstalled},
        {K::notUninstallable, F::notUninstallable},
        {K::vppIsNotReinstallable, F::vppIsNotReinstallable},
        {K::reinstallable, F::reinstallable},
    };
    return map;
}

FilesetStatus toFilesetStatus(KioskFilesetStatus status)
{
    return filesetStatusMap().value(status, FilesetStatus::notInstalled);
}

FilesetType getFilesetType(const KioskFileset &fileset, const QSet<qint64> &profileIds)
{
    const auto &type = fileset.kioskInfo.filesetType;
    if (type) {
        const auto found = filesetTypeMap().constFind(*type);
        if (found != filesetTypeMap().constEnd())
            return *found;
    }
    if (fileset.update.value_or(false))
        return FilesetType::update;
    if (profileIds.contains(fileset.filesetRevisionId))
        return FilesetType::profile;
    return FilesetType::app;
}

QDateTime parseReleaseDate(const QString &text)
{
    const std::optional<QDateTime> parsed = parseIso8601DateTime(text);
    if (!parsed)
        throw FormatError(u"Invalid release date: " + text);
    return parsed->toLocalTime();
}

namespace {

template<typename K, typename V>
std::optional<V> translate(const QMap<K, V> &map, const std::optional<K> &value)
{
    if (!value)
        return std::nullopt;
    const auto found = map.constFind(*value);
    if (found == map.constEnd())
        return std::nullopt;
    return *found;
}

void fillBase(FilesetModelBase &model, const KioskFileset &fileset,
              std::shared_ptr<FilesetRequest> statusModel, const QSet<qint64> &profileIds)
{
    const KioskInfo &info = fileset.kioskInfo;
    model.filesetRevisionId = fileset.filesetRevisionId;
    model.filesetId = fileset.filesetId;
    model.title = withoutBidiControls(info.title.value_or(QString()));
    model.statusModel = std::move(statusModel);
    model.type = getFilesetType(fileset, profileIds);
    // The icon stays Base64 text until a view shows it (the image store decodes it then, once
    // per distinct icon): most cards of a large catalog are never scrolled to. It is only
    // checked here, so that a bad one is found with its record, not when it is drawn.
    if (info.iconData && !isWebAddress(info.iconData->view()) && !isBase64Strict(info.iconData->view()))
        throw FormatError(QStringLiteral("Invalid Base64 icon data"));
    model.icon = info.iconData;
    model.publisher = withoutBidiControls(info.publisher);
    model.itunesStoreUrl = info.itunesStoreUrl;
    model.installability = translate(filesetInstallabilityMap(), fileset.installability);
    model.uninstallability = translate(filesetInstallabilityMap(), fileset.uninstallability);
    model.rebootMode = translate(filesetRebootModeMap(), fileset.rebootMode);
    model.description = info.description.value_or(QString());
    model.isVpp = fileset.isVpp.value_or(model.type == FilesetType::app || model.type == FilesetType::book);
}

} // namespace

FilesetModel kioskFilesetAndStatusToFilesetModel(const KioskFileset &fileset,
                                                 std::shared_ptr<FilesetRequest> statusModel,
                                                 const QSet<qint64> &profileIds,
                                                 const QHash<qint64, QString> &categoryNames)
{
    FilesetModel model;
    fillBase(model, fileset, std::move(statusModel), profileIds);
    model.categoryId = fileset.kioskInfo.categoryId;
    model.categoryName = filesetCategoryName(fileset, categoryNames);
    return model;
}

std::optional<QString> filesetCategoryName(const KioskFileset &fileset, const QHash<qint64, QString> &categoryNames)
{
    if (!fileset.kioskInfo.categoryId)
        return std::nullopt;
    const auto found = categoryNames.constFind(*fileset.kioskInfo.categoryId);
    if (found == categoryNames.constEnd())
        return std::nullopt;
    return withoutBidiControls(*found);
}

FilesetDetailsModel kioskFilesetAndStatusToDetailsModel(const KioskFileset &fileset,
                                                        std::shared_ptr<FilesetRequest> statusModel)
{
    FilesetDetailsModel model;
    fillBase(model, fileset, std::move(statusModel), {});
    const KioskInfo &info = fileset.kioskInfo;
    model.version = withoutBidiControls(info.version);
    if (info.size)
        model.size = info.size->displayValue;
    if (info.releaseDate)
        model.releaseDate = parseReleaseDate(*info.releaseDate);
    // A details screen may stay open across many states: its one icon is copied rather than
    // keeping the whole state it came from in memory.
    if (model.icon)
        model.icon = model.icon->owned();
    return model;
}

} // namespace kiosk
