// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/light_theme.h"

#include "themes/brightness.h"
#include "themes/color_lerp.h"
#include "themes/legible_color.h"
#include "themes/scheme/scheme_tonal_spot.h"

namespace kiosk {

namespace {

const QColor grey = QColor::fromRgba(0xFF858585);
const QColor lightGrey = QColor::fromRgba(0xFFE2DDDD);
const QColor offWhite = QColor::fromRgba(0xFFFAFAFA);
const QColor errorRed = QColor::fromRgba(0xFFD9072B);
const QColor black = QColor::fromRgba(0xFF000000);
const QColor white = QColor::fromRgba(0xFFFFFFFF);
// The darkest of the light surfaces that text is drawn on (a hovered card, a disabled
// button): a dark text legible there is legible on every lighter one.
const QColor darkestLightSurface = QColor::fromRgba(0xFFF1F1F1);

// The assignments have to follow the generator call, which fills the whole scheme. Roles not
// assigned here keep their generated values.
ColorScheme colorSchemeFor(const QColor &primaryColor)
{
    // Generated from the brand colour, with the kiosk's fixed accents and surfaces on top.
    ColorScheme scheme = lightTonalSpotColorScheme(primaryColor);
    // The brand colour itself, not a palette tone derived from it.
    scheme.primary = primaryColor;
    scheme.secondary = grey;
    scheme.error = errorRed;
    scheme.tertiary = lightGrey;
    scheme.surface = offWhite;
    scheme.surfaceContainerHigh = offWhite;
    // No tinting of raised surfaces with the primary colour.
    scheme.surfaceTint = QColor(Qt::transparent);
    return scheme;
}

// The dark text colour when it stands out from every one of `against` by 3:1; else the first
// grey from dark to light that does (a mid grey stands out from black and white alike).
QColor focusRingColor(const QColor &preferred, std::initializer_list<QColor> against)
{
    const auto standsOut = [&](const QColor &candidate) {
        for (const QColor &other : against) {
            if (contrastRatio(candidate, other) < minimumTextContrast)
                return false;
        }
        return true;
    };
    if (standsOut(preferred))
        return preferred;
    for (int level = 0; level <= 255; ++level) {
        const QColor grey(level, level, level);
        if (standsOut(grey))
            return grey;
    }
    return preferred;
}

} // namespace

LightTheme::LightTheme(const QColor &brandColor)
    : m_primaryColor(isVisibleColor(brandColor) ? brandColor : defaultPrimaryColor())
{
    const QColor primaryColor = m_primaryColor;
    // A translucent brand colour shows as its mix with the page: texts on it are chosen
    // against that.
    const QColor primaryFill = flattenedOver(primaryColor, offWhite);
    ThemeData &t = m_theme;
    t.colorScheme = colorSchemeFor(primaryColor);
    t.pageBackground = offWhite;
    t.fontFamily = QStringLiteral("IBMPlexSans");

    t.raisedButton.background = primaryColor;
    t.raisedButton.disabledBackground = lightGrey;
    t.raisedButton.foreground = legibleOn(
        estimateBrightnessForColor(primaryColor) == Brightness::dark ? white : black, primaryFill,
        minimumBodyTextContrast);
    // The grey of a disabled label, dark enough to stay readable on the disabled fills.
    t.raisedButton.disabledForeground = legibleOn(grey, lightGrey, minimumBodyTextContrast);
    t.raisedButton.outline = legibleOn(primaryFill, offWhite, minimumTextContrast);

    t.floatingActionButton.background = grey;
    t.tabBar.selectedLabel = primaryColor;
    t.tabBar.unselectedLabel = black;
    t.progressIndicator = primaryColor;
    t.primaryText = legibleOn(primaryColor, darkestLightSurface, minimumBodyTextContrast);
    const CustomColors &custom = t.customColors;
    t.text.secondary = legibleOn(grey, darkestLightSurface, minimumBodyTextContrast);
    t.text.onSuccess = legibleOn(white, custom.success, minimumBodyTextContrast);
    t.text.onError = legibleOn(white, errorRed, minimumBodyTextContrast);
    t.text.success = legibleOn(custom.success, custom.successBackground, minimumBodyTextContrast);
    t.text.error = legibleOn(legibleOn(errorRed, custom.errorBackground, minimumBodyTextContrast),
                             darkestLightSurface, minimumBodyTextContrast);
    t.text.alert = legibleOn(custom.alert, darkestLightSurface, minimumBodyTextContrast);
    t.text.onTooltip = legibleOn(white, custom.tooltipBackground, minimumBodyTextContrast);
    t.text.focusRing = focusRingColor(custom.textDark, {offWhite, white, darkestLightSurface, primaryFill});
    t.topBar.background = offWhite;
    t.topBar.foreground = black;
    t.bottomSheet.background = offWhite;
}

ThemeData ThemeData::lerp(const ThemeData &other, double t) const
{
    ThemeData result = other;
    for (const ColorScheme::Role &role : ColorScheme::roles())
        result.colorScheme.*role.color = lerpColor(colorScheme.*role.color, other.colorScheme.*role.color, t);
    result.pageBackground = lerpColor(pageBackground, other.pageBackground, t);
    result.raisedButton.background = lerpColor(raisedButton.background, other.raisedButton.background, t);
    result.raisedButton.disabledBackground =
        lerpColor(raisedButton.disabledBackground, other.raisedButton.disabledBackground, t);
    result.raisedButton.foreground = lerpColor(raisedButton.foreground, other.raisedButton.foreground, t);
    result.raisedButton.disabledForeground =
        lerpColor(raisedButton.disabledForeground, other.raisedButton.disabledForeground, t);
    result.raisedButton.outline = lerpColor(raisedButton.outline, other.raisedButton.outline, t);
    result.floatingActionButton.background =
        lerpColor(floatingActionButton.background, other.floatingActionButton.background, t);
    result.tabBar.selectedLabel = lerpColor(tabBar.selectedLabel, other.tabBar.selectedLabel, t);
    result.tabBar.unselectedLabel = lerpColor(tabBar.unselectedLabel, other.tabBar.unselectedLabel, t);
    result.progressIndicator = lerpColor(progressIndicator, other.progressIndicator, t);
    result.primaryText = lerpColor(primaryText, other.primaryText, t);
    for (QColor TextColors::*field : {&TextColors::secondary, &TextColors::onSuccess, &TextColors::onError,
                                      &TextColors::success, &TextColors::error, &TextColors::alert,
                                      &TextColors::onTooltip, &TextColors::focusRing})
        result.text.*field = lerpColor(text.*field, other.text.*field, t);
    result.topBar.background = lerpColor(topBar.background, other.topBar.background, t);
    result.topBar.foreground = lerpColor(topBar.foreground, other.topBar.foreground, t);
    result.bottomSheet.background = lerpColor(bottomSheet.background, other.bottomSheet.background, t);
    result.customColors = customColors.lerp(&other.customColors, t);
    return result;
}

std::vector<TextPair> ThemeData::textPairs() const
{
    const CustomColors &c = customColors;
    const QColor primaryFill = flattenedOver(raisedButton.background, pageBackground);
    const double body = minimumBodyTextContrast;
    std::vector<TextPair> pairs = {
        {"raised button label", raisedButton.foreground, primaryFill, body},
        {"disabled label", raisedButton.disabledForeground, raisedButton.disabledBackground, body},
        {"disabled label on a disabled action", raisedButton.disabledForeground, c.disabledBackground, body},
        {"success message", text.onSuccess, c.success, body},
        {"error message", text.onError, colorScheme.error, body},
        {"installed status", text.success, c.successBackground, body},
        {"failed status", text.error, c.errorBackground, body},
        {"tooltip", text.onTooltip, c.tooltipBackground, body},
        {"warning message", c.textDark, c.warningBackground, body},
    };
    // The texts of the light surfaces, on each of them.
    const std::pair<const char *, QColor> surfaces[] = {
        {"page", pageBackground},
        {"white", white},
        {"light row", c.lightBackground},
        {"hovered card", c.disabledBackground},
    };
    const std::pair<const char *, QColor> texts[] = {
        {"primary text", primaryText},  {"dark text", c.textDark},     {"on-surface text", colorScheme.onSurface},
        {"secondary text", text.secondary}, {"error text", text.error}, {"alert text", text.alert},
        {"top bar text", topBar.foreground},
    };
    for (const auto &[surfaceName, surfaceColor] : surfaces)
        pairs.push_back({"focus ring", text.focusRing, surfaceColor, minimumTextContrast});
    pairs.push_back({"focus ring beside the primary fill", text.focusRing, primaryFill, minimumTextContrast});
    pairs.push_back({"filled button's edge", raisedButton.outline, pageBackground, minimumTextContrast});
    for (const auto &[textName, textColor] : texts) {
        for (const auto &[surfaceName, surfaceColor] : surfaces)
            pairs.push_back({textName, textColor, surfaceColor, body});
    }
    return pairs;
}

} // namespace kiosk
