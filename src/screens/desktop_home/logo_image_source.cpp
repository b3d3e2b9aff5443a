// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/logo_image_source.h"

#include "data/ui_settings_file.h"
#include "ui/images/icon_image_store.h"
#include "utils/bounded_file.h"
#include "utils/logging.h"

namespace kiosk {

LogoImageSource::LogoImageSource(QObject *parent) : QObject(parent), m_settings(defaultUiSettings())
{
    update();
}

QUrl LogoImageSource::fallback() const
{
    return QUrl(u"qrc:/" + QString::fromLatin1(LogoSource::builtInAsset));
}

void LogoImageSource::setUiSettings(const UiSettingsModel &settings)
{
    // Equal settings are skipped only while there is a source to show.
    if (settings == m_settings && !m_source.isEmpty())
        return;
    m_settings = settings;
    update();
    Q_EMIT sourceChanged();
}

void LogoImageSource::update()
{
    const LogoSource logo = logoSourceFor(m_settings);
    m_svgFile = logo.kind == LogoSource::Kind::SvgFile;
    switch (logo.kind) {
    case LogoSource::Kind::EmbeddedData:
        // Base64 that does not decode shows the built-in logo.
        m_source = logo.data.isEmpty() ? fallback() : QUrl(iconImageSource(std::optional<QByteArray>(logo.data)));
        break;
    case LogoSource::Kind::BuiltInAsset: m_source = fallback(); break;
    case LogoSource::Kind::SvgFile:
    case LogoSource::Kind::BitmapFile: {
        // Read here, bounded, and shown through the icon provider like embedded data: it
        // checks what the image refers to and how large it is before decoding it.
        const BoundedFileRead read = readBoundedRegularFile(logo.path, maxLogoFileBytes);
        if (!read.bytes || read.bytes->isEmpty()) {
            logger().w(u"The logo file " + logo.path + u" is not shown: "
                       + (read.bytes ? QStringLiteral("it is empty") : read.error));
            m_source = fallback();
        } else {
            m_source = QUrl(iconImageSource(read.bytes));
        }
        break;
    }
    }
}

} // namespace kiosk
