// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "themes/color_scheme.h"
#include "themes/custom_colors.h"
#include "themes/light_theme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QVariantAnimation;

namespace kiosk {

// The theme as QML sees it: `Theme.colorScheme.primary`, `Theme.customColors.textDark`,
// `Theme.raisedButtonBackground`, `Theme.bodyMedium` (a font) and so on.
//
// The theme follows the branding's primary colour. When it changes, every colour moves
// from the old theme to the new one over 200 ms; a change during a move starts from the
// colours shown at that moment. Sizes, radii and fonts are the same in every theme.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The branding input: the theme is being made from this colour (the shown colours may
    // still be on their way to it).
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY primaryColorChanged)

    Q_PROPERTY(kiosk::ColorScheme colorScheme READ colorScheme NOTIFY colorsChanged)
    Q_PROPERTY(kiosk::CustomColors customColors READ customColors NOTIFY colorsChanged)
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY colorsChanged)

    Q_PROPERTY(QColor raisedButtonBackground READ raisedButtonBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedButtonDisabledBackground READ raisedButtonDisabledBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedButtonForeground READ raisedButtonForeground NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedButtonDisabledForeground READ raisedButtonDisabledForeground NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedButtonOutline READ raisedButtonOutline NOTIFY colorsChanged)
    Q_PROPERTY(qreal raisedButtonElevation READ raisedButtonElevation CONSTANT)
    Q_PROPERTY(qreal raisedButtonRadius READ raisedButtonRadius CONSTANT)

    Q_PROPERTY(QColor floatingActionButtonBackground READ floatingActionButtonBackground NOTIFY colorsChanged)
    Q_PROPERTY(qreal floatingActionButtonRadius READ floatingActionButtonRadius CONSTANT)

    Q_PROPERTY(QColor tabSelectedLabel READ tabSelectedLabel NOTIFY colorsChanged)
    Q_PROPERTY(QColor tabUnselectedLabel READ tabUnselectedLabel NOTIFY colorsChanged)
    Q_PROPERTY(QColor progressIndicator READ progressIndicator NOTIFY colorsChanged)
    // Text and icons in the primary colour on the page and the surfaces: the primary, darkened
    // within its own palette where it would be too pale to read (contrast below 3:1).
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY colorsChanged)
    // The theme's other text colours, each legible (4.5:1) on what it is drawn on: secondary
    // grey text, text on the success and error fills, the success, error and alert colours as
    // text, text on a tooltip.
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSuccessText READ onSuccessText NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorText READ onErrorText NOTIFY colorsChanged)
    Q_PROPERTY(QColor successText READ successText NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY colorsChanged)
    Q_PROPERTY(QColor alertText READ alertText NOTIFY colorsChanged)
    Q_PROPERTY(QColor tooltipText READ tooltipText NOTIFY colorsChanged)
    // The keyboard focus ring (see FocusRing.qml).
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY colorsChanged)

    Q_PROPERTY(QColor topBarBackground READ topBarBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor topBarForeground READ topBarForeground NOTIFY colorsChanged)
    Q_PROPERTY(qreal topBarElevation READ topBarElevation CONSTANT)
    Q_PROPERTY(qreal topBarScrolledUnderElevation READ topBarScrolledUnderElevation CONSTANT)

    Q_PROPERTY(QColor bottomSheetBackground READ bottomSheetBackground NOTIFY colorsChanged)
    Q_PROPERTY(qreal bottomSheetRadius READ bottomSheetRadius CONSTANT)
    Q_PROPERTY(qreal dialogRadius READ dialogRadius CONSTANT)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int titleLargeSize READ titleLargeSize CONSTANT)
    Q_PROPERTY(int titleMediumSize READ titleMediumSize CONSTANT)
    Q_PROPERTY(int bodyLargeSize READ bodyLargeSize CONSTANT)
    Q_PROPERTY(int bodyMediumSize READ bodyMediumSize CONSTANT)
    Q_PROPERTY(int bodySmallSize READ bodySmallSize CONSTANT)
    Q_PROPERTY(int labelLargeSize READ labelLargeSize CONSTANT)
    // The theme's family at each text size, e.g. `font: Theme.bodyMedium`.
    Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(QFont labelLarge READ labelLarge CONSTANT)

    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    // Starts with the default branding colour, shown at once.
    // No default argument on purpose: a default-constructible class would make QML build
    // its own instance instead of asking create() for the shared one.
    explicit Theme(QObject *parent);
    ~Theme() override;

    // The one instance the application uses.
    static Theme *instance();
    // QML's factory: the one instance, owned by C++.
    static Theme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    static constexpr int animationDurationMs = 200;
    static QColor defaultPrimaryColor() { return LightTheme::defaultPrimaryColor(); }

    QColor primaryColor() const { return m_target.primaryColor(); }
    // Animates to the theme of `color`; the same colour again changes nothing. A colour that
    // cannot be seen (alpha 0) is taken as the default colour, with a warning.
    void setPrimaryColor(const QColor &color);

    // The theme being shown right now (between two themes while animating).
    const ThemeData &current() const { return m_current; }
    // The theme the animation ends on.
    const LightTheme &target() const { return m_target; }
    bool isAnimating() const;

    ColorScheme colorScheme() const { return m_current.colorScheme; }
    CustomColors customColors() const { return m_current.customColors; }
    QColor pageBackground() const { return m_current.pageBackground; }
    QColor raisedButtonBackground() const { return m_current.raisedButton.background; }
    QColor raisedButtonDisabledBackground() const { return m_current.raisedButton.disabledBackground; }
    QColor raisedButtonForeground() const { return m_current.raisedButton.foreground; }
    QColor raisedButtonDisabledForeground() const { return m_current.raisedButton.disabledForeground; }
    QColor raisedButtonOutline() const { return m_current.raisedButton.outline; }
    qreal raisedButtonElevation() const { return m_current.raisedButton.elevation; }
    qreal raisedButtonRadius() const { return m_current.raisedButton.radius; }
    QColor floatingActionButtonBackground() const { return m_current.floatingActionButton.background; }
    qreal floatingActionButtonRadius() const { return m_current.floatingActionButton.radius; }
    QColor tabSelectedLabel() const { return m_current.tabBar.selectedLabel; }
    QColor tabUnselectedLabel() const { return m_current.tabBar.unselectedLabel; }
    QColor progressIndicator() const { return m_current.progressIndicator; }
    QColor primaryText() const { return m_current.primaryText; }
    QColor secondaryText() const { return m_current.text.secondary; }
    QColor onSuccessText() const { return m_current.text.onSuccess; }
    QColor onErrorText() const { return m_current.text.onError; }
    QColor successText() const { return m_current.text.success; }
    QColor errorText() const { return m_current.text.error; }
    QColor alertText() const { return m_current.text.alert; }
    QColor tooltipText() const { return m_current.text.onTooltip; }
    QColor focusRing() const { return m_current.text.focusRing; }
    // `color` as text or an icon on `background`: itself when it has a contrast of 3:1 there,
    // else the nearest tone of its palette that has (for colours other than the primary on
    // other backgrounds).
    Q_INVOKABLE QColor legibleOn(const QColor &color, const QColor &background) const;
    QColor topBarBackground() const { return m_current.topBar.background; }
    QColor topBarForeground() const { return m_current.topBar.foreground; }
    qreal topBarElevation() const { return m_current.topBar.elevation; }
    qreal topBarScrolledUnderElevation() const { return m_current.topBar.scrolledUnderElevation; }
    QColor bottomSheetBackground() const { return m_current.bottomSheet.background; }
    qreal bottomSheetRadius() const { return m_current.bottomSheet.radius; }
    qreal dialogRadius() const { return m_current.dialogRadius; }

    QString fontFamily() const { return m_current.fontFamily; }
    int titleLargeSize() const { return m_current.textSizes.titleLarge; }
    int titleMediumSize() const { return m_current.textSizes.titleMedium; }
    int bodyLargeSize() const { return m_current.textSizes.bodyLarge; }
    int bodyMediumSize() const { return m_current.textSizes.bodyMedium; }
    int bodySmallSize() const { return m_current.textSizes.bodySmall; }
    int labelLargeSize() const { return m_current.textSizes.labelLarge; }
    QFont titleLarge() const { return fontOfSize(titleLargeSize()); }
    QFont titleMedium() const { return fontOfSize(titleMediumSize()); }
    QFont bodyLarge() const { return fontOfSize(bodyLargeSize()); }
    QFont bodyMedium() const { return fontOfSize(bodyMediumSize()); }
    QFont bodySmall() const { return fontOfSize(bodySmallSize()); }
    QFont labelLarge() const { return fontOfSize(labelLargeSize()); }

    int animationDuration() const { return animationDurationMs; }

Q_SIGNALS:
    void primaryColorChanged();
    // Every colour property notifies through this one signal, once per animation frame.
    void colorsChanged();

private:
    QFont fontOfSize(int pixelSize) const;
    void step(double t);

    LightTheme m_target;
    ThemeData m_from;
    ThemeData m_current;
    QVariantAnimation *m_animation;
};

} // namespace kiosk
