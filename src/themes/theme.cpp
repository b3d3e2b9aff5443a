// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "themes/theme.h"

#include "themes/legible_color.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QVariantAnimation>

namespace kiosk {

// m_target must stay declared first, because the other two themes are initialised from it.
Theme::Theme(QObject *parent)
    : QObject(parent)
    , m_target(defaultPrimaryColor())
    , m_from(m_target.theme())
    , m_current(m_target.theme())
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(animationDurationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { step(value.toDouble()); });
    // The last frame may fall short of 1; land exactly on the target.
    connect(m_animation, &QVariantAnimation::finished, this, [this] { step(1.0); });
}

Theme::~Theme()
{
    // The animation is a child and outlives the members step() uses, so it is stopped while they
    // still exist.
    m_animation->stop();
}

Theme *Theme::instance()
{
    // Owned by the application object, so that it goes (with a running animation) while the
    // animation timers still exist, not among the static destructors after them.
    static QPointer<Theme> theme;
    if (!theme)
        theme = new Theme(QCoreApplication::instance());
    return theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setPrimaryColor(const QColor &color)
{
    if (!color.isValid())
        return;
    QColor wanted = color;
    if (!LightTheme::isVisibleColor(color)) {
        logger().w(QStringLiteral("the primary colour %1 is fully transparent; using the default %2")
                       .arg(color.name(QColor::HexArgb), defaultPrimaryColor().name(QColor::HexArgb)));
        wanted = defaultPrimaryColor();
    }
    if (wanted == m_target.primaryColor())
        return;
    m_animation->stop();
    m_from = m_current;
    m_target = LightTheme(wanted);
    Q_EMIT primaryColorChanged();
    m_animation->start();
}

bool Theme::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void Theme::step(double t)
{
    // An unchanged result sends no signal, so a repeated final step costs QML nothing.
    const ThemeData next = t >= 1.0 ? m_target.theme() : m_from.lerp(m_target.theme(), t);
    if (next == m_current)
        return;
    m_current = next;
    Q_EMIT colorsChanged();
}

QFont Theme::fontOfSize(int pixelSize) const
{
    QFont font(m_current.fontFamily);
    font.setPixelSize(pixelSize);
    return font;
}

QColor Theme::legibleOn(const QColor &color, const QColor &background) const
{
    // Without the namespace the name would find this member and not the free function.
    return kiosk::legibleOn(color, background);
}

} // namespace kiosk
