// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/color_scheme.h"
#include "themes/custom_colors.h"

#include <QColor>
#include <QString>

#include <vector>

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
    // The edge of the fill: the fill itself where it stands out from the page (3:1), else the
    // nearest tone of the brand colour that does (a white or pale yellow button keeps its shape).
    QColor outline;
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

// Texts drawn in the theme's fixed colours, each the nearest tone of its own palette that
// is legible (4.5:1) on what it is drawn on; the colours themselves stay for fills, borders
// and icons.
struct TextColors {
    // The secondary grey as text on the page, the surfaces and a hovered card.
    QColor secondary;
    // Text and icons on the success fill (a success message) and on the error fill.
    QColor onSuccess;
    QColor onError;
    // The success and error colours as text on their light backgrounds (status boxes) and
    // on the page.
    QColor success;
    QColor error;
    QColor alert;
    // Text on the tooltip's dark box.
    QColor onTooltip;
    // The keyboard focus ring, drawn 2 outside a control with the page showing between:
    // at least 3:1 against the page, the light surfaces and the primary fill.
    QColor focusRing;

    bool operator==(const TextColors &) const = default;
};

// One text colour of the theme on one colour it is drawn on, with the contrast it needs.
struct TextPair {
    const char *name;
    QColor text;
    QColor background;
    double minimum;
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
    TextColors text;
    TopBarStyle topBar;
    BottomSheetStyle bottomSheet;
    double dialogRadius = 8;
    CustomColors customColors;

    // Every colour t of the way towards `other`'s; sizes, radii and fonts are `other`'s
    // (all kiosk themes share them).
    ThemeData lerp(const ThemeData &other, double t) const;

    // Every text colour of the theme with each colour the screens draw it on.
    std::vector<TextPair> textPairs() const;

    bool operator==(const ThemeData &) const = default;
};

// The kiosk's one theme: light, built from the branding's primary colour. A colour that
// cannot be seen at all (alpha 0) gives the theme of the default colour instead: names and
// buttons drawn in it would vanish.
class LightTheme {
public:
    static QColor defaultPrimaryColor() { return QColor::fromRgba(0xFF0465DA); }
    // Whether `color` can serve as the brand colour (it shows at all).
    static bool isVisibleColor(const QColor &color) { return color.isValid() && color.alpha() > 0; }

    explicit LightTheme(const QColor &primaryColor);

    QColor primaryColor() const { return m_primaryColor; }
    const ThemeData &theme() const { return m_theme; }

private:
    QColor m_primaryColor;
    ThemeData m_theme;
};

} // namespace kiosk
