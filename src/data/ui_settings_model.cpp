// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "data/ui_settings_model.h"

#include "data/hex_color.h"
#include "utils/logging.h"

#include <string_view>

namespace kiosk {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void warnWrongKind(const char *key, const char *kind)
{
    logger().w(QStringLiteral("expected the key \"%1\" to be %2").arg(QLatin1String(key), QLatin1String(kind)));
}

// The key's value when present and not null, else nothing.
std::optional<simdjson::dom::element> present(simdjson::dom::object object, const char *key)
{
    simdjson::dom::element value;
    // A failed lookup and an explicit null are treated alike, so callers warn only about values
    // that are really there.
    if (object.at_key(key).get(value) != simdjson::SUCCESS || value.is_null())
        return std::nullopt;
    return value;
}

// The field is written only on success, so it must already hold its default when passed in.
void readText(simdjson::dom::object object, const char *key, QString &field)
{
    const std::optional<simdjson::dom::element> value = present(object, key);
    if (!value)
        return;
    std::string_view text;
    if (value->get(text) == simdjson::SUCCESS)
        field = toQString(text);
    else
        warnWrongKind(key, "a string");
}

// The name is the window's title and stands in the top bar: a name of megabytes ended the
// program (the display server refuses such a title). A longer one is cut, with a warning.
void boundName(QString &name)
{
    if (name.size() <= UiSettingsModel::maxAppNameLength)
        return;
    qsizetype length = UiSettingsModel::maxAppNameLength;
    if (name.at(length - 1).isHighSurrogate())
        --length;
    logger().w(QStringLiteral("the key \"kiosk_app_name\" is longer than %1 characters (%2); it is cut there")
                   .arg(UiSettingsModel::maxAppNameLength)
                   .arg(name.size()));
    name.truncate(length);
}

// Only the name's ending is used (".svg" or not); a longer name is ignored, with a warning.
void boundLogoFilename(QString &filename)
{
    if (filename.size() <= UiSettingsModel::maxAppNameLength)
        return;
    logger().w(QStringLiteral("the key \"kiosk_app_logo_filename\" is longer than %1 characters; it is ignored")
                   .arg(UiSettingsModel::maxAppNameLength));
    filename.clear();
}

} // namespace

UiSettingsModel UiSettingsModel::fromJson(simdjson::dom::element json)
{
    UiSettingsModel settings;
    simdjson::dom::object object;
    if (json.get(object) != simdjson::SUCCESS) {
        logger().w(QStringLiteral("expected the UI settings to be a JSON object; using the defaults"));
        return settings;
    }

    if (const std::optional<simdjson::dom::element> color = present(object, "primary_color")) {
        std::string_view text;
        if (color->get(text) != simdjson::SUCCESS)
            warnWrongKind("primary_color", "a string");
        else if (const QString colorText = toQString(text); isValidHex(colorText))
            settings.primaryColor = hexToColor(colorText);
    }
    readText(object, "kiosk_app_name", settings.kioskAppName);
    boundName(settings.kioskAppName);
    readText(object, "kiosk_app_logo_filename", settings.kioskAppLogoFilename);
    boundLogoFilename(settings.kioskAppLogoFilename);
    readText(object, "logo_image", settings.logoImage);
    if (const std::optional<simdjson::dom::element> flag = present(object, "use_color_tray_icon")) {
        bool value = false;
        if (flag->get(value) == simdjson::SUCCESS)
            settings.useColorTrayIcon = value;
        else
            warnWrongKind("use_color_tray_icon", "a boolean");
    }
    if (const std::optional<simdjson::dom::element> ids = present(object, "featured_fileset_ids")) {
        simdjson::dom::array array;
        QList<qint64> featured;
        bool wellFormed = ids->get(array) == simdjson::SUCCESS;
        if (wellFormed) {
            for (const simdjson::dom::element element : array) {
                int64_t id = 0;
                if (element.get(id) != simdjson::SUCCESS) {
                    wellFormed = false;
                    break;
                }
                featured.append(qint64(id));
            }
        }
        if (wellFormed)
            settings.featuredFilesetIds = std::move(featured);
        else
            warnWrongKind("featured_fileset_ids", "a list of fileset ids (whole numbers)");
    }
    return settings;
}

const UiSettingsModel &defaultUiSettings()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const UiSettingsModel defaults;
    return defaults;
}

} // namespace kiosk
