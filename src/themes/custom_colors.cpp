// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/custom_colors.h"

#include "themes/color_lerp.h"

namespace kiosk {

const std::array<CustomColors::Field, CustomColors::fieldCount> &CustomColors::fields()
{
#define KIOSK_FIELD(name) Field{#name, &CustomColors::name}
    static const std::array<Field, fieldCount> table = {
        KIOSK_FIELD(warningBackground), KIOSK_FIELD(warningIcon),     KIOSK_FIELD(warningBorder),
        KIOSK_FIELD(tooltipBackground), KIOSK_FIELD(alert),           KIOSK_FIELD(success),
        KIOSK_FIELD(successBackground), KIOSK_FIELD(errorBackground), KIOSK_FIELD(textDark),
        KIOSK_FIELD(lightBackground),   KIOSK_FIELD(neutralGrey),     KIOSK_FIELD(disabledBackground),
        KIOSK_FIELD(shimmerHighlight),
    };
#undef KIOSK_FIELD
    return table;
}

CustomColors CustomColors::lerp(const CustomColors *other, double t) const
{
    if (!other)
        return *this;
    // Starts from the default colours, and the loop overwrites each colour listed in fields().
    CustomColors result;
    for (const Field &field : fields())
        result.*field.color = lerpColor(this->*field.color, other->*field.color, t);
    return result;
}

bool CustomColors::operator==(const CustomColors &other) const
{
    for (const Field &field : fields()) {
        if (this->*field.color != other.*field.color)
            return false;
    }
    return true;
}

} // namespace kiosk
