// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/ui_settings_model.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace kiosk {

// The branding directory: KIOSK_CUSTOM_DIR when set and not empty, otherwise "custom" in
// the parent of the executable's directory (for an application bundle, Contents/custom).
QString customDirectory();

// customDirectory() + "/settings.json".
QString getUiSettingsFilePath();

// customDirectory() + "/logo_image"; the name is fixed, kioskAppLogoFilename only tells
// the file's kind.
QString getLogoFilePath();

// The settings from "settings.json", or nothing (with one warning) when the file cannot be
// read or is not UTF-8 JSON. A JSON value that is not an object gives the defaults. Only a
// regular file of at most maxUiSettingsFileBytes is read, opened without blocking.
inline constexpr qint64 maxUiSettingsFileBytes = 1024 * 1024;
QCoro::Task<std::optional<UiSettingsModel>> getUiSettingsFromFile();

// Where the logo comes from, in this order: the Base64 data in logoImage; the built-in
// asset when no logo file is named; the logo file, as SVG when the named file ends in
// ".svg" in any case, otherwise as a bitmap.
struct LogoSource {
    enum class Kind { EmbeddedData, BuiltInAsset, SvgFile, BitmapFile };

    static constexpr auto builtInAsset = "assets/images/logo.svg";

    Kind kind = Kind::BuiltInAsset;
    QByteArray data; // EmbeddedData: the decoded bytes (empty when the Base64 was invalid)
    QString path; // BuiltInAsset: the asset path; files: getLogoFilePath()
};

LogoSource logoSourceFor(const UiSettingsModel &settings);

} // namespace kiosk
