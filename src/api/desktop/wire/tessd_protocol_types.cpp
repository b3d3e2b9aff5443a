// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/tessd_protocol_types.h"

namespace kiosk {

namespace {

QString toQString(std::optional<std::string_view> text)
{
    return text ? QString::fromLatin1(text->data(), qsizetype(text->size())) : QString();
}

template<typename E, size_t N>
std::string_view textOf(const WireTable<E, N> &table, E value)
{
    return mapKeyOfValue(table, value).value_or(std::string_view());
}

// Wire texts are ASCII, so a text with anything else cannot match any of them.
QByteArray utf8(QStringView text)
{
    return text.toUtf8();
}

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

} // namespace

std::string_view wireText(MsgType value) { return textOf(msgTypeTable, value); }
std::string_view wireText(KioskFilesetStatus value) { return textOf(filesetStatusTable, value); }
std::string_view wireText(KioskInfoFilesetType value) { return textOf(filesetTypeTable, value); }
std::string_view wireText(KioskFilesetInstallability value) { return textOf(filesetInstallabilityTable, value); }
std::string_view wireText(KioskFilesetRebootMode value) { return textOf(rebootModeTable, value); }
std::string_view wireText(LicenseAssignmentType value) { return textOf(licenseAssignmentTable, value); }
std::string_view wireText(TrackingState value) { return textOf(trackingStateTable, value); }

QString msgTypeToString(MsgType value) { return toQString(mapKeyOfValue(msgTypeTable, value)); }
MsgType msgTypeFromString(std::string_view text)
{
    return mapGetOrDefault(msgTypeTable, text, MsgType::controllerState);
}

QString filesetStatusToString(KioskFilesetStatus value) { return toQString(mapKeyOfValue(filesetStatusTable, value)); }
KioskFilesetStatus filesetStatusFromString(std::string_view text)
{
    return mapGetOrDefault(filesetStatusTable, text, KioskFilesetStatus::invalid);
}
KioskFilesetStatus filesetStatusFromString(QStringView text) { return filesetStatusFromString(view(utf8(text))); }

KioskInfoFilesetType filesetTypeFromString(std::string_view text)
{
    return mapGetOrDefault(filesetTypeTable, text, KioskInfoFilesetType::normalFileset);
}

std::optional<KioskFilesetInstallability> filesetInstallabilityFromString(std::string_view text)
{
    return mapGet(filesetInstallabilityTable, text);
}

std::optional<KioskFilesetRebootMode> rebootModeFromString(std::string_view text) { return mapGet(rebootModeTable, text); }

LicenseAssignmentType licenseAssignmentFromString(std::string_view text)
{
    return mapGetOrDefault(licenseAssignmentTable, text, LicenseAssignmentType::assignLicenseToUser);
}

std::optional<TrackingState> trackingStateFromString(std::string_view text) { return mapGet(trackingStateTable, text); }
std::optional<TrackingState> trackingStateFromString(QStringView text) { return trackingStateFromString(view(utf8(text))); }

QString printable(MsgType value) { return printableValue("MsgType", msgTypeTable, value); }
QString printable(KioskFilesetStatus value) { return printableValue("KioskFilesetStatus", filesetStatusTable, value); }
QString printable(KioskInfoFilesetType value) { return printableValue("KioskInfoFilesetType", filesetTypeTable, value); }
QString printable(KioskFilesetInstallability value)
{
    return printableValue("KioskFilesetInstallability", filesetInstallabilityTable, value);
}
QString printable(KioskFilesetRebootMode value) { return printableValue("KioskFilesetRebootMode", rebootModeTable, value); }
QString printable(LicenseAssignmentType value) { return printableValue("LicenseAssignmentType", licenseAssignmentTable, value); }
QString printable(TrackingState value) { return printableValue("TrackingState", trackingStateTable, value); }

} // namespace kiosk
