// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QColor>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <string_view>

namespace kiosk {

// The kiosk's own named colours, beside the colour scheme's roles. QML reads them as
// `Theme.customColors.warningBackground` and so on.
struct CustomColors {
    Q_GADGET
    QML_VALUE_TYPE(customColors)
    Q_PROPERTY(QColor warningBackground MEMBER warningBackground)
    Q_PROPERTY(QColor warningIcon MEMBER warningIcon)
    Q_PROPERTY(QColor warningBorder MEMBER warningBorder)
    Q_PROPERTY(QColor tooltipBackground MEMBER tooltipBackground)
    Q_PROPERTY(QColor alert MEMBER alert)
    Q_PROPERTY(QColor success MEMBER success)
    Q_PROPERTY(QColor successBackground MEMBER successBackground)
    Q_PROPERTY(QColor errorBackground MEMBER errorBackground)
    Q_PROPERTY(QColor textDark MEMBER textDark)
    Q_PROPERTY(QColor lightBackground MEMBER lightBackground)
    Q_PROPERTY(QColor neutralGrey MEMBER neutralGrey)
    Q_PROPERTY(QColor disabledBackground MEMBER disabledBackground)
    Q_PROPERTY(QColor shimmerHighlight MEMBER shimmerHighlight)

public:
    QColor warningBackground = QColor::fromRgba(0xFFFEFBE8);
    QColor warningIcon = QColor::fromRgba(0xFFEFAF41);
    QColor warningBorder = QColor::fromRgba(0xFFFBE59A);
    QColor tooltipBackground = QColor::fromRgba(0xFF383838);
    QColor alert = QColor::fromRgba(0xFFD9072B);
    QColor success = QColor::fromRgba(0xFF7ED321);
    QColor successBackground = QColor::fromRgba(0xFFEDFADF);
    QColor errorBackground = QColor::fromRgba(0xFFFEE1E6);
    QColor textDark = QColor::fromRgba(0xFF1F1F1F);
    QColor lightBackground = QColor::fromRgba(0xFFF6F6F6);
    // Kept in the set though no screen uses it.
    QColor neutralGrey = QColor::fromRgba(0xFFC3C3C3);
    QColor disabledBackground = QColor::fromRgba(0xFFF1F1F1);
    QColor shimmerHighlight = QColor::fromRgba(0xFFECECEC);

    // Every colour t of the way towards `other`'s. Without another set of custom colours
    // (a theme that has none), this set unchanged.
    CustomColors lerp(const CustomColors *other, double t) const;

    struct Field {
        std::string_view name;
        QColor CustomColors::*color;
    };
    static constexpr int fieldCount = 13;
    // The thirteen colours in their fixed order.
    static const std::array<Field, fieldCount> &fields();

    bool operator==(const CustomColors &other) const;
};

} // namespace kiosk
