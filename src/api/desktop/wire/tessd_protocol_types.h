// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/record_enums.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kiosk {

// One row of an enumeration's conversion table: its wire text, its value and the value's
// own name (for the printable form "Type.value").
template<typename E>
struct WireText {
    std::string_view text;
    E value;
    std::string_view name;
};

template<typename E, size_t N>
using WireTable = std::array<WireText<E>, N>;

// The first wire text, in table order, whose value is `value`; nothing when none is.
template<typename E, size_t N>
constexpr std::optional<std::string_view> mapKeyOfValue(const WireTable<E, N> &table, E value)
{
    for (const WireText<E> &row : table) {
        if (row.value == value)
            return row.text;
    }
    return std::nullopt;
}

// The value stored under `text`, or nothing for a text the table does not know.
template<typename E, size_t N>
constexpr std::optional<E> mapGet(const WireTable<E, N> &table, std::string_view text)
{
    for (const WireText<E> &row : table) {
        if (row.text == text)
            return row.value;
    }
    return std::nullopt;
}

// The value stored under `text`, or `fallback` for a text the table does not know.
template<typename E, size_t N>
constexpr E mapGetOrDefault(const WireTable<E, N> &table, std::string_view text, E fallback)
{
    return mapGet(table, text).value_or(fallback);
}

// The printable form used in log lines: "TypeName.valueName".
template<typename E, size_t N>
QString printableValue(std::string_view typeName, const WireTable<E, N> &table, E value)
{
    for (const WireText<E> &row : table) {
        if (row.value == value) {
            return QString::fromLatin1(typeName.data(), qsizetype(typeName.size())) + QLatin1Char('.')
                + QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
        }
    }
    return QString::fromLatin1(typeName.data(), qsizetype(typeName.size())) + QStringLiteral(".?");
}

// ---- MsgType ---------------------------------------------------------------------------

// The message types of the envelope. The wire text of each is its own name.
enum class MsgType {
    controllerState,
    uninstallReq,
    installReq,
    reinstallReq,
    security,
    getUserNotificationsReq,
    getUserNotificationsResp,
    ackUserNotificationReq,
    newUserNotifications,
    clientStatusReq,
    clientStatusResp,
    verifyReq,
};

inline constexpr WireTable<MsgType, 12> msgTypeTable{{
    {"controllerState", MsgType::controllerState, "controllerState"},
    {"uninstallReq", MsgType::uninstallReq, "uninstallReq"},
    {"installReq", MsgType::installReq, "installReq"},
    {"reinstallReq", MsgType::reinstallReq, "reinstallReq"},
    {"security", MsgType::security, "security"},
    {"getUserNotificationsReq", MsgType::getUserNotificationsReq, "getUserNotificationsReq"},
    {"getUserNotificationsResp", MsgType::getUserNotificationsResp, "getUserNotificationsResp"},
    {"ackUserNotificationReq", MsgType::ackUserNotificationReq, "ackUserNotificationReq"},
    {"newUserNotifications", MsgType::newUserNotifications, "newUserNotifications"},
    {"clientStatusReq", MsgType::clientStatusReq, "clientStatusReq"},
    {"clientStatusResp", MsgType::clientStatusResp, "clientStatusResp"},
    {"verifyReq", MsgType::verifyReq, "verifyReq"},
}};

// ---- KioskFilesetStatus ----------------------------------------------------------------

inline constexpr WireTable<KioskFilesetStatus, 23> filesetStatusTable{{
    {"NOT_INSTALLED", KioskFilesetStatus::notInstalled, "notInstalled"},
    {"WAITING_FOR_INSTALLATION", KioskFilesetStatus::waitingForInstallation, "waitingForInstallation"},
    {"DOWNLOADING", KioskFilesetStatus::downloading, "downloading"},
    {"INSTALLING", KioskFilesetStatus::installing, "installing"},
    {"INSTALLED", KioskFilesetStatus::installed, "installed"},
    {"UNINSTALLING", KioskFilesetStatus::uninstalling, "uninstalling"},
    {"REINSTALL", KioskFilesetStatus::reinstall, "reinstall"},
    {"INSTALL_FAILED", KioskFilesetStatus::installFailed, "installFailed"},
    {"APP_STORE_VPP_USER_NOT_ASSOCIATED", KioskFilesetStatus::appStoreVppUserNotAssociated, "appStoreVppUserNotAssociated"},
    {"APP_STORE_FATAL_ERROR", KioskFilesetStatus::appStoreFatalError, "appStoreFatalError"},
    {"APP_STORE_LICENSE_ASSOCIATED", KioskFilesetStatus::appStoreLicenseAssociated, "appStoreLicenseAssociated"},
    {"APP_STORE_NOT_ENOUGH_LICENSES", KioskFilesetStatus::appStoreNotEnoughLicenses, "appStoreNotEnoughLicenses"},
    {"APP_STORE_NO_LICENSE_NEEDED", KioskFilesetStatus::appStoreNoLicenseNeeded, "appStoreNoLicenseNeeded"},
    {"APP_STORE_NO_VPP_USER", KioskFilesetStatus::appStoreNoVppUser, "appStoreNoVppUser"},
    {"APP_STORE_VPP_USER_RETIRED", KioskFilesetStatus::appStoreVppUserRetired, "appStoreVppUserRetired"},
    {"APP_STORE_NO_VPP_TOKEN", KioskFilesetStatus::appStoreNoVppToken, "appStoreNoVppToken"},
    {"APP_STORE_INSTALLED", KioskFilesetStatus::appStoreInstalled, "appStoreInstalled"},
    {"APP_STORE_INSTALLING", KioskFilesetStatus::appStoreInstalling, "appStoreInstalling"},
    {"APP_STORE_ASSET_NOT_DEVICE_ASSIGNABLE", KioskFilesetStatus::appStoreAssetNotDeviceAssignable, "appStoreAssetNotDeviceAssignable"},
    {"WAITING_FOR_DOWNLOAD", KioskFilesetStatus::waitingForDownload, "waitingForDownload"},
    {"MDM_ENROLLMENT_MISSING", KioskFilesetStatus::mdmEnrollmentMissing, "mdmEnrollmentMissing"},
    {"MDM_OS_UPDATE_PREPARING", KioskFilesetStatus::mdmOsUpdatePreparing, "mdmOsUpdatePreparing"},
    {"INVALID", KioskFilesetStatus::invalid, "invalid"},
}};

// ---- KioskInfoFilesetType --------------------------------------------------------------

inline constexpr WireTable<KioskInfoFilesetType, 9> filesetTypeTable{{
    {"TypeNormalFileset", KioskInfoFilesetType::normalFileset, "normalFileset"},
    {"TypeAppStoreMacApp", KioskInfoFilesetType::appStoreMacApp, "appStoreMacApp"},
    {"TypeAppStoreiOSApp", KioskInfoFilesetType::appStoreiOSApp, "appStoreiOSApp"},
    {"TypeAppStoreBook", KioskInfoFilesetType::appStoreBook, "appStoreBook"},
    {"TypeAppStoreUniversalApp", KioskInfoFilesetType::appStoreUniversalApp, "appStoreUniversalApp"},
    {"TypeProfile", KioskInfoFilesetType::profile, "profile"},
    {"TypeOSUpdate", KioskInfoFilesetType::osUpdate, "osUpdate"},
    {"TypeAutopkg", KioskInfoFilesetType::autoPkg, "autoPkg"},
    {"TypeWinget", KioskInfoFilesetType::winget, "winget"},
}};

// ---- KioskFilesetInstallability --------------------------------------------------------

inline constexpr WireTable<KioskFilesetInstallability, 10> filesetInstallabilityTable{{
    {"Installable", KioskFilesetInstallability::installable, "installable"},
    {"Uninstallable", KioskFilesetInstallability::uninstallable, "uninstallable"},
    {"DeviceRequiresMDMEnrolment", KioskFilesetInstallability::deviceRequiresMDMEnrolment, "deviceRequiresMDMEnrolment"},
    {"DependencyIsNotInstallable", KioskFilesetInstallability::dependencyIsNotInstallable, "dependencyIsNotInstallable"},
    {"DependentIsInstalled", KioskFilesetInstallability::dependentIsInstalled, "dependentIsInstalled"},
    {"Installed", KioskFilesetInstallability::installed, "installed"},
    {"NotInstalled", KioskFilesetInstallability::notInstalled, "notInstalled"},
    {"NotUninstallable", KioskFilesetInstallability::notUninstallable, "notUninstallable"},
    {"Reinstallable", KioskFilesetInstallability::reinstallable, "reinstallable"},
    {"VPPNotReinstallable", KioskFilesetInstallability::vppIsNotReinstallable, "vppIsNotReinstallable"},
}};

// ---- KioskFilesetRebootMode ------------------------------------------------------------

inline constexpr WireTable<KioskFilesetRebootMode, 3> rebootModeTable{{
    {"None", KioskFilesetRebootMode::none, "none"},
    {"Soft", KioskFilesetRebootMode::soft, "soft"},
    {"Hard", KioskFilesetRebootMode::hard, "hard"},
}};

// ---- LicenseAssignmentType -------------------------------------------------------------

inline constexpr WireTable<LicenseAssignmentType, 3> licenseAssignmentTable{{
    {"kAssignLicenseToUser", LicenseAssignmentType::assignLicenseToUser, "assignLicenseToUser"},
    {"kAssignLicenseToDevice", LicenseAssignmentType::assignLicenseToDevice, "assignLicenseToDevice"},
    {"kAssignLicenseToDeviceIfPossible", LicenseAssignmentType::assignLicenseToDeviceIfPossible, "assignLicenseToDeviceIfPossible"},
}};

// ---- TrackingState ---------------------------------------------------------------------

inline constexpr WireTable<TrackingState, 3> trackingStateTable{{
    {"Untracked", TrackingState::untracked, "untracked"},
    {"Tracked", TrackingState::tracked, "tracked"},
    {"Missing", TrackingState::missing, "missing"},
}};

// ---- Conversions -----------------------------------------------------------------------
// `wireText` gives the wire text; `...FromString` reads one, with the fall-back fixed per
// enumeration: a default value, or nothing for an unrecognised text. The simulator, which
// reads and writes texts of its own scenarios and commands, also has the QString forms of
// the message type and the statuses.

std::string_view wireText(MsgType value);
std::string_view wireText(KioskFilesetStatus value);
std::string_view wireText(KioskInfoFilesetType value);
std::string_view wireText(KioskFilesetInstallability value);
std::string_view wireText(KioskFilesetRebootMode value);
std::string_view wireText(LicenseAssignmentType value);
std::string_view wireText(TrackingState value);

MsgType msgTypeFromString(std::string_view text); // unknown: controllerState
KioskFilesetStatus filesetStatusFromString(std::string_view text); // unknown: invalid
KioskInfoFilesetType filesetTypeFromString(std::string_view text); // unknown: normalFileset
std::optional<KioskFilesetInstallability> filesetInstallabilityFromString(std::string_view text); // unknown: nothing
std::optional<KioskFilesetRebootMode> rebootModeFromString(std::string_view text); // unknown: nothing
LicenseAssignmentType licenseAssignmentFromString(std::string_view text); // unknown: assignLicenseToUser
std::optional<TrackingState> trackingStateFromString(std::string_view text); // unknown: nothing

QString msgTypeToString(MsgType value);
QString filesetStatusToString(KioskFilesetStatus value);
KioskFilesetStatus filesetStatusFromString(QStringView text);
std::optional<TrackingState> trackingStateFromString(QStringView text);

// Printable forms for log lines, e.g. "MsgType.verifyReq"; never sent. An absent value
// prints as "null".
QString printable(MsgType value);
QString printable(KioskFilesetStatus value);
QString printable(KioskInfoFilesetType value);
QString printable(KioskFilesetInstallability value);
QString printable(KioskFilesetRebootMode value);
QString printable(LicenseAssignmentType value);
QString printable(TrackingState value);

template<typename E>
QString printable(const std::optional<E> &value)
{
    return value ? printable(*value) : QStringLiteral("null");
}

} // namespace kiosk
