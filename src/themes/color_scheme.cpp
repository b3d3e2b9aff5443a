// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/color_scheme.h"

namespace kiosk {

const std::array<ColorScheme::Role, ColorScheme::roleCount> &ColorScheme::roles()
{
// The name is made from the member's own spelling, so the text and the pointer cannot drift apart.
#define KIOSK_ROLE(name) Role{#name, &ColorScheme::name}
    // A list longer than roleCount does not compile, but a shorter one does: it leaves entries
    // with an empty name and a null member pointer, which must not be dereferenced. Change the
    // list and the count together.
    static const std::array<Role, roleCount> table = {
        KIOSK_ROLE(primary), KIOSK_ROLE(onPrimary), KIOSK_ROLE(primaryContainer), KIOSK_ROLE(onPrimaryContainer),
        KIOSK_ROLE(primaryFixed), KIOSK_ROLE(primaryFixedDim), KIOSK_ROLE(onPrimaryFixed),
        KIOSK_ROLE(onPrimaryFixedVariant), KIOSK_ROLE(inversePrimary),
        KIOSK_ROLE(secondary), KIOSK_ROLE(onSecondary), KIOSK_ROLE(secondaryContainer),
        KIOSK_ROLE(onSecondaryContainer), KIOSK_ROLE(secondaryFixed), KIOSK_ROLE(secondaryFixedDim),
        KIOSK_ROLE(onSecondaryFixed), KIOSK_ROLE(onSecondaryFixedVariant),
        KIOSK_ROLE(tertiary), KIOSK_ROLE(onTertiary), KIOSK_ROLE(tertiaryContainer), KIOSK_ROLE(onTertiaryContainer),
        KIOSK_ROLE(tertiaryFixed), KIOSK_ROLE(tertiaryFixedDim), KIOSK_ROLE(onTertiaryFixed),
        KIOSK_ROLE(onTertiaryFixedVariant),
        KIOSK_ROLE(error), KIOSK_ROLE(onError), KIOSK_ROLE(errorContainer), KIOSK_ROLE(onErrorContainer),
        KIOSK_ROLE(background), KIOSK_ROLE(onBackground), KIOSK_ROLE(surface), KIOSK_ROLE(onSurface),
        KIOSK_ROLE(surfaceVariant), KIOSK_ROLE(onSurfaceVariant), KIOSK_ROLE(surfaceDim), KIOSK_ROLE(surfaceBright),
        KIOSK_ROLE(surfaceContainerLowest), KIOSK_ROLE(surfaceContainerLow), KIOSK_ROLE(surfaceContainer),
        KIOSK_ROLE(surfaceContainerHigh), KIOSK_ROLE(surfaceContainerHighest), KIOSK_ROLE(inverseSurface),
        KIOSK_ROLE(inverseOnSurface), KIOSK_ROLE(outline), KIOSK_ROLE(outlineVariant), KIOSK_ROLE(shadow),
        KIOSK_ROLE(scrim), KIOSK_ROLE(surfaceTint),
    };
#undef KIOSK_ROLE
    return table;
}

bool ColorScheme::operator==(const ColorScheme &other) const
{
    // Only colours in the table are compared, so a member left out of it would not affect
    // equality. QColor's own comparison also takes the colour model into account.
    for (const Role &role : roles()) {
        if (this->*role.color != other.*role.color)
            return false;
    }
    return true;
}

} // namespace kiosk
