// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "data/ui_settings_model.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// What the top bar's logo shows for a set of UI settings: the Base64 "logo_image" bytes
// (through the icon image provider, which reads raster formats and SVG alike), else the
// built-in logo when no logo file is named, else the logo file. `fallback` is the built-in
// logo, for a source that turns out not to be an image. The logo file is read when the
// settings are given (a regular file of at most maxLogoFileBytes; anything else shows the
// built-in logo, with a warning naming the file).
class LogoImageSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kiosk::UiSettingsModel uiSettings READ uiSettings WRITE setUiSettings NOTIFY sourceChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QUrl fallback READ fallback CONSTANT)
    // The named logo file is SVG (its name ends in ".svg", in any case).
    Q_PROPERTY(bool svgFile READ isSvgFile NOTIFY sourceChanged)

public:
    static constexpr qint64 maxLogoFileBytes = 8 * 1024 * 1024;

    explicit LogoImageSource(QObject *parent = nullptr);

    const UiSettingsModel &uiSettings() const { return m_settings; }
    void setUiSettings(const UiSettingsModel &settings);
    QUrl source() const { return m_source; }
    QUrl fallback() const;
    bool isSvgFile() const { return m_svgFile; }

Q_SIGNALS:
    void sourceChanged();

private:
    void update();

    UiSettingsModel m_settings;
    QUrl m_source;
    bool m_svgFile = false;
};

} // namespace kiosk
