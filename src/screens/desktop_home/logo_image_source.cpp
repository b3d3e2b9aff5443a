/*
 * Turns the UI settings into the URL that the logo image loads. update() sets the URL and the SVG
 * flag together from one logoSourceFor() result, and sourceChanged follows, so a view never reads
 * a mixed pair.
 */
#include "screens/desktop_home/logo_image_source.h"

#include "data/ui_settings_file.h"
#include "ui/images/icon_image_store.h"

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
    // Both file kinds give the same sort of URL; m_svgFile is what tells them apart.
    case LogoSource::Kind::BitmapFile: m_source = QUrl::fromLocalFile(logo.path); break;
    }
}

} // namespace kiosk
