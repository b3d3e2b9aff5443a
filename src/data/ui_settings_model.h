// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <simdjson.h>

namespace kiosk {

// The kiosk's branding, from the agent's "settings.json". A value type; the tray-icon
// paths are fixed and cannot be changed by the file.
struct UiSettingsModel {
    Q_GADGET
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
    Q_PROPERTY(QString kioskAppName MEMBER kioskAppName CONSTANT)
    Q_PROPERTY(QString kioskAppLogoFilename MEMBER kioskAppLogoFilename CONSTANT)
    Q_PROPERTY(QString logoImage MEMBER logoImage CONSTANT)
    Q_PROPERTY(QString trayIconMacos MEMBER trayIconMacos CONSTANT)
    Q_PROPERTY(QString trayIconWindowsLight MEMBER trayIconWindowsLight CONSTANT)
    Q_PROPERTY(QString trayIconWindowsDark MEMBER trayIconWindowsDark CONSTANT)
    Q_PROPERTY(bool useColorTrayIcon MEMBER useColorTrayIcon CONSTANT)

public:
    static constexpr auto defaultPrimaryColor = "#0465DA";
    // The longest name (and logo file name) taken from the file, in UTF-16 characters.
    static constexpr qsizetype maxAppNameLength = 256;

    QColor primaryColor = QColor::fromRgba(0xFF0465DA);
    QString kioskAppName = QStringLiteral("Tessaro Kiosk");
    QString kioskAppLogoFilename; // only tells the logo file's kind (".svg" or not)
    QString logoImage; // Base64 image data
    QString trayIconMacos = QStringLiteral("assets/images/tray-icon-macos.png");
    QString trayIconWindowsLight = QStringLiteral("assets/images/tray-icon-light.ico");
    QString trayIconWindowsDark = QStringLiteral("assets/images/tray-icon-dark.ico");
    bool useColorTrayIcon = false;
    // "featured_fileset_ids": fileset ids (not revision ids) whose cards the home screen
    // shows first, in this order.
    QList<qint64> featuredFilesetIds;

    // Builds the record from a decoded JSON value. It never fails: a value that is not an
    // object gives the defaults, and a key of the wrong kind its default, each with a
    // warning; an invalid colour text quietly gives the default colour.
    static UiSettingsModel fromJson(simdjson::dom::element json);

    // useColorTrayIcon takes no part: changing only that flag is not a change of settings.
    friend bool operator==(const UiSettingsModel &a, const UiSettingsModel &b)
    {
        return a.primaryColor == b.primaryColor && a.kioskAppName == b.kioskAppName
            && a.kioskAppLogoFilename == b.kioskAppLogoFilename && a.logoImage == b.logoImage
            && a.trayIconMacos == b.trayIconMacos && a.trayIconWindowsLight == b.trayIconWindowsLight
            && a.trayIconWindowsDark == b.trayIconWindowsDark && a.featuredFilesetIds == b.featuredFilesetIds;
    }
};

// The default settings, made once and shared.
const UiSettingsModel &defaultUiSettings();

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::UiSettingsModel)
