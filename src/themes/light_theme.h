#pragma once

#include "themes/color_scheme.h"
#include "themes/custom_colors.h"

#include <QColor>
#include <QString>

namespace kiosk {

// Text sizes in logical pixels; weights, spacing and heights stay the toolkit's own.
struct TextSizes {
    int titleLarge = 18;
    int titleMedium = 16;
    int bodyLarge = 16;
    int bodyMedium = 14;
    int bodySmall = 12;
    int labelLarge = 16;

    bool operator==(const TextSizes &) const = default;
};

// Filled ("raised") buttons. They never lift off the page, in any state.
struct RaisedButtonStyle {
    QColor background;
    QColor disabledBackground;
    // Text and icon colour.
    QColor foreground;
    QColor disabledForeground;
    double elevation = 0;
    double radius = 8;

    bool operator==(const RaisedButtonStyle &) const = default;
};

struct FloatingActionButtonStyle {
    QColor background;
    double radius = 50;

    bool operator==(const FloatingActionButtonStyle &) const = default;
};

struct TabBarStyle {
    QColor selectedLabel;
    QColor unselectedLabel;

    bool operator==(const TabBarStyle &) const = default;
};

// The bar at the top of a page; it stays flat also while content scrolls under it.
struct TopBarStyle {
    QColor background;
    QColor foreground;
    double elevation = 0;
    double scrolledUnderElevation = 0;

    bool operator==(const TopBarStyle &) const = default;
};

// Bottom sheets: a plain rectangle (no rounded shape, no border) at any size.
struct BottomSheetStyle {
    QColor background;
    double radius = 0;
    bool constrained = false;

    bool operator==(const BottomSheetStyle &) const = default;
};

// Everything the user interface takes its look from.
struct ThemeData {
    ColorScheme colorScheme;
    QColor pageBackground;
    QString fontFamily;
    TextSizes textSizes;
    RaisedButtonStyle raisedButton;
    FloatingActionButtonStyle floatingActionButton;
    TabBarStyle tabBar;
    QColor progressIndicator;
    // Text and icons in the primary colour on the light surfaces: the primary itself, or,
    // when a pale brand colour would fall below a contrast of 3:1 there, the nearest darker
    // tone of its own palette that reaches it.
    QColor primaryText;
    TopBarStyle topBar;
    BottomSheetStyle bottomSheet;
    double dialogRadius = 8;
    CustomColors customColors;

    // Every colour t of the way towards `other`'s; sizes, radii and fonts are `other`'s
    // (all kiosk themes share them).
    ThemeData lerp(const ThemeData &other, double t) const;

    bool operator==(const ThemeData &) const = default;
};

// The kiosk's one theme: light, built from the branding's primary colour.
class LightTheme {
public:
    explicit LightTheme(const QColor &primaryColor);

    QColor primaryColor() const { return m_primaryColor; }
    const ThemeData &theme() const { return m_theme; }

private:
    QColor m_primaryColor;
    ThemeData m_theme;
};

} // namespace kiosk
