// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <string_view>

namespace kiosk {

// The colour roles of a Material Design 3 scheme, by their usual names. QML reads them as
// `Theme.colorScheme.primary` and so on.
struct ColorScheme {
    // Q_GADGET gives the struct a meta-object without making it a QObject, so it stays copyable.
    // The macro leaves the access level private, which is why the colours below need a public
    // label of their own.
    Q_GADGET
    QML_VALUE_TYPE(colorScheme)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor primaryFixed MEMBER primaryFixed)
    Q_PROPERTY(QColor primaryFixedDim MEMBER primaryFixedDim)
    Q_PROPERTY(QColor onPrimaryFixed MEMBER onPrimaryFixed)
    Q_PROPERTY(QColor onPrimaryFixedVariant MEMBER onPrimaryFixedVariant)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
    Q_PROPERTY(QColor secondaryFixed MEMBER secondaryFixed)
    Q_PROPERTY(QColor secondaryFixedDim MEMBER secondaryFixedDim)
    Q_PROPERTY(QColor onSecondaryFixed MEMBER onSecondaryFixed)
    Q_PROPERTY(QColor onSecondaryFixedVariant MEMBER onSecondaryFixedVariant)
    Q_PROPERTY(QColor tertiary MEMBER tertiary)
    Q_PROPERTY(QColor onTertiary MEMBER onTertiary)
    Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer)
    Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer)
    Q_PROPERTY(QColor tertiaryFixed MEMBER tertiaryFixed)
    Q_PROPERTY(QColor tertiaryFixedDim MEMBER tertiaryFixedDim)
    Q_PROPERTY(QColor onTertiaryFixed MEMBER onTertiaryFixed)
    Q_PROPERTY(QColor onTertiaryFixedVariant MEMBER onTertiaryFixedVariant)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor surfaceVariant MEMBER surfaceVariant)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim)
    Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface)
    Q_PROPERTY(QColor inverseOnSurface MEMBER inverseOnSurface)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint)

public:
    // None of the colours has an initial value, so a default-constructed scheme holds invalid
    // QColors until they are filled in. An "on" role is the colour for text and icons drawn over
    // the role it is named after.
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    // The fixed roles are meant to keep the same colours in light and dark themes, unlike the
    // container roles above.
    QColor primaryFixed;
    QColor primaryFixedDim;
    QColor onPrimaryFixed;
    QColor onPrimaryFixedVariant;
    // Stands in for primary on an inverseSurface background.
    QColor inversePrimary;
    // The secondary and tertiary groups repeat the pattern of primary, but have no inverse role.
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor secondaryFixed;
    QColor secondaryFixedDim;
    QColor onSecondaryFixed;
    QColor onSecondaryFixedVariant;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor tertiaryFixed;
    QColor tertiaryFixedDim;
    QColor onTertiaryFixed;
    QColor onTertiaryFixedVariant;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor surfaceDim;
    QColor surfaceBright;
    // The five container levels are separate colours, not computed from surface here, so each has
    // to be set.
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    // A surface with the opposite contrast to its surroundings; inverseOnSurface is the content
    // colour that goes with it.
    QColor inverseSurface;
    QColor inverseOnSurface;
    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor scrim;
    QColor surfaceTint;

    // One table entry. The pointer to member belongs to no particular scheme, so it is applied to
    // an object, as in scheme.*role.color, and one table serves every scheme. The name views a
    // string literal and stays valid for the whole run.
    struct Role {
        std::string_view name;
        QColor ColorScheme::*color;
    };
    // Must equal the number of entries in the table: 9 primary, 8 secondary, 8 tertiary, 4 error
    // and 20 for background, surfaces, outlines and effects make 49.
    static constexpr int roleCount = 49;
    // Every role with its name, in the order above.
    static const std::array<Role, roleCount> &roles();

    // Compares role by role through roles() and stops at the first difference.
    bool operator==(const ColorScheme &other) const;
};

} // namespace kiosk
