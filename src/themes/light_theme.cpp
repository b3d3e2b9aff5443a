/*
 * Builds the kiosk's theme from one brand colour and blends two themes. The constructor first
 * generates a colour scheme and overrides some of its roles with fixed colours, then fills the
 * component styles from the same constants and the brand colour, while sizes and radii keep their
 * struct defaults. ThemeData::lerp starts from a copy of the target and replaces the colours one
 * by one, so a colour field added to ThemeData but not to lerp would jump to the target's value
 * instead of fading.
 */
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

} // namespace

LightTheme::LightTheme(const QColor &primaryColor)
    : m_primaryColor(primaryColor)
{
    ThemeData &t = m_theme;
    t.colorScheme = colorSchemeFor(primaryColor);
    t.pageBackground = offWhite;
    t.fontFamily = QStringLiteral("IBMPlexSans");

    t.raisedButton.background = primaryColor;
    t.raisedButton.disabledBackground = lightGrey;
    // The label is white on a dark brand colour and black on a light one, so it stays readable
    // whatever the branding supplies.
    t.raisedButton.foreground = estimateBrightnessForColor(primaryColor) == Brightness::dark ? white : black;
    t.raisedButton.disabledForeground = grey;

    t.floatingActionButton.background = grey;
    t.tabBar.selectedLabel = primaryColor;
    t.tabBar.unselectedLabel = black;
    t.progressIndicator = primaryColor;
    // Only this text colour is adjusted for contrast; the button fill, the selected tab label and
    // the progress indicator keep the brand colour as given.
    t.primaryText = legibleOn(primaryColor, offWhite);
    t.topBar.background = offWhite;
    t.topBar.foreground = black;
    t.bottomSheet.background = offWhite;
}

// The two sides are not treated alike: even at t = 0 the font, sizes and radii are already those
// of `other`, and only colours start from this theme.
ThemeData ThemeData::lerp(const ThemeData &other, double t) const
{
    ThemeData result = other;
    // role.color is a pointer to a ColorScheme member, so the loop reaches the roles without
    // naming them. A role left out of ColorScheme::roles() would keep the target's colour at any
    // t.
    for (const ColorScheme::Role &role : ColorScheme::roles())
        result.colorScheme.*role.color = lerpColor(colorScheme.*role.color, other.colorScheme.*role.color, t);
    result.pageBackground = lerpColor(pageBackground, other.pageBackground, t);
    result.raisedButton.background = lerpColor(raisedButton.background, other.raisedButton.background, t);
    result.raisedButton.disabledBackground =
        lerpColor(raisedButton.disabledBackground, other.raisedButton.disabledBackground, t);
    result.raisedButton.foreground = lerpColor(raisedButton.foreground, other.raisedButton.foreground, t);
    result.raisedButton.disabledForeground =
        lerpColor(raisedButton.disabledForeground, other.raisedButton.disabledForeground, t);
    result.floatingActionButton.background =
        lerpColor(floatingActionButton.background, other.floatingActionButton.background, t);
    result.tabBar.selectedLabel = lerpColor(tabBar.selectedLabel, other.tabBar.selectedLabel, t);
    result.tabBar.unselectedLabel = lerpColor(tabBar.unselectedLabel, other.tabBar.unselectedLabel, t);
    result.progressIndicator = lerpColor(progressIndicator, other.progressIndicator, t);
    result.primaryText = lerpColor(primaryText, other.primaryText, t);
    result.topBar.background = lerpColor(topBar.background, other.topBar.background, t);
    result.topBar.foreground = lerpColor(topBar.foreground, other.topBar.foreground, t);
    result.bottomSheet.background = lerpColor(bottomSheet.background, other.bottomSheet.background, t);
    result.customColors = customColors.lerp(&other.customColors, t);
    return result;
}

} // namespace kiosk
