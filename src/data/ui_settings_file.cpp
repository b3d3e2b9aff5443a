// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/ui_settings_file.h"

#include "utils/bounded_file.h"
#include "utils/error.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace kiosk {

namespace {

// Attached to the warnings about the settings file.
class UiSettingsFileError : public Error {
public:
    explicit UiSettingsFileError(QString detail) : m_detail(std::move(detail)) {}
    QString typeName() const override { return QStringLiteral("UiSettingsFileError"); }
    QString toString() const override { return m_detail; }

private:
    QString m_detail;
};

} // namespace

QString customDirectory()
{
    const QString override = qEnvironmentVariable("KIOSK_CUSTOM_DIR");
    if (!override.isEmpty())
        return override;
    // cleanPath resolves the ".." in the text itself: an executable in /opt/kiosk/bin gives
    // /opt/kiosk/custom.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../custom"));
}

QString getUiSettingsFilePath()
{
    return customDirectory() + QStringLiteral("/settings.json");
}

QString getLogoFilePath()
{
    return customDirectory() + QStringLiteral("/logo_image");
}

QCoro::Task<std::optional<UiSettingsModel>> getUiSettingsFromFile()
{
    const QString path = getUiSettingsFilePath();
    BoundedFileRead read = readBoundedRegularFile(path, maxUiSettingsFileBytes);
    if (!read.bytes) {
        const UiSettingsFileError error(path + QStringLiteral(": ") + read.error);
        logger().w(QStringLiteral("Cannot read UI settings file"), &error);
        co_return std::nullopt;
    }
    const QByteArray bytes = std::move(*read.bytes);

    // simdjson checks the UTF-8 as it parses.
    simdjson::dom::parser parser;
    simdjson::dom::element json;
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    if (const simdjson::error_code code = parser.parse(padded).get(json); code != simdjson::SUCCESS) {
        const UiSettingsFileError error(path + QStringLiteral(": ") + QString::fromUtf8(simdjson::error_message(code)));
        logger().w(QStringLiteral("Cannot parse UI settings file"), &error);
        co_return std::nullopt;
    }
    co_return UiSettingsModel::fromJson(json);
}

LogoSource logoSourceFor(const UiSettingsModel &settings)
{
    LogoSource source;
    if (!settings.logoImage.isEmpty()) {
        source.kind = LogoSource::Kind::EmbeddedData;
        // Invalid Base64 leaves the data empty but keeps the kind EmbeddedData, so there is no
        // fallback to the logo file or the built-in asset.
        const auto decoded = QByteArray::fromBase64Encoding(settings.logoImage.toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            source.data = *decoded;
        return source;
    }
    if (settings.kioskAppLogoFilename.isEmpty()) {
        source.kind = LogoSource::Kind::BuiltInAsset;
        source.path = QString::fromLatin1(LogoSource::builtInAsset);
        return source;
    }
    source.path = getLogoFilePath();
    // The path carries no extension, so the configured name decides: "Logo.SVG" gives SvgFile,
    // "logo.png" gives BitmapFile.
    source.kind = settings.kioskAppLogoFilename.toLower().endsWith(QLatin1String(".svg")) ? LogoSource::Kind::SvgFile
                                                                                           : LogoSource::Kind::BitmapFile;
    return source;
}

} // namespace kiosk
