// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "themes/brightness.h"
#include "themes/legible_color.h"
#include "themes/light_theme.h"
#include "themes/theme.h"
#include "support/log_capture.h"
#include "themes/scheme/scheme_tonal_spot.h"

using kiosk::ColorScheme;
using kiosk::LightTheme;

namespace {

QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

class TestLightTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The raised-button text follows the WCAG brightness estimate of the primary colour,
    // including right at the threshold (greys 9D and 9E lie on either side of it).
    void raisedButtonText_data()
    {
        QTest::addColumn<QColor>("primary");
        QTest::addColumn<QColor>("text");
        QTest::newRow("default blue") << argb(0xFF0465DA) << argb(0xFFFFFFFF);
        QTest::newRow("pale yellow") << argb(0xFFFFEB3B) << argb(0xFF000000);
        QTest::newRow("pure green") << argb(0xFF00FF00) << argb(0xFF000000);
        QTest::newRow("black") << argb(0xFF000000) << argb(0xFFFFFFFF);
        QTest::newRow("white") << argb(0xFFFFFFFF) << argb(0xFF000000);
        // White is what the estimate picks, but it does not read on this grey (2.7:1): the
        // nearest legible tone of the white's (grey) palette instead.
        QTest::newRow("grey just dark") << argb(0xFF9D9D9D) << kiosk::legibleOn(argb(0xFFFFFFFF), argb(0xFF9D9D9D), 4.5);
        QTest::newRow("grey just light") << argb(0xFF9E9E9E) << argb(0xFF000000);
        // The estimate ignores alpha: a translucent pale yellow still wants black text.
        QTest::newRow("translucent yellow") << argb(0x40FFEB3B) << argb(0xFF000000);
    }

    void raisedButtonText()
    {
        QFETCH(QColor, primary);
        QFETCH(QColor, text);
        const kiosk::RaisedButtonStyle button = LightTheme(primary).theme().raisedButton;
        QCOMPARE(button.foreground, text);
        QCOMPARE(button.background, primary);
        // Disabled buttons look the same whatever the brand colour; their grey label is
        // darkened until it reads on the disabled fill.
        QCOMPARE(button.disabledBackground, argb(0xFFE2DDDD));
        QCOMPARE(button.disabledForeground, LightTheme(argb(0xFF0465DA)).theme().raisedButton.disabledForeground);
        QVERIFY(kiosk::contrastRatio(button.disabledForeground, button.disabledBackground) >= 4.5);
    }

    // Every text colour of the theme on every colour it is drawn on reaches the contrast it
    // needs, for the default brand colour, a pale yellow, the success green, black and white.
    void everyTextIsLegible_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        for (const QRgb brand : {0xFF0465DAu, 0xFFFFEB3Bu, 0xFF7ED321u, 0xFF000000u, 0xFFFFFFFFu}) {
            for (const kiosk::TextPair &pair : LightTheme(argb(brand)).theme().textPairs()) {
                const QByteArray row = argb(brand).name().toLatin1() + ": " + pair.name + " on "
                                       + pair.background.name(QColor::HexArgb).toLatin1();
                QTest::newRow(row.constData()) << pair.text << pair.background << pair.minimum;
            }
        }
    }

    void everyTextIsLegible()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        const double ratio = kiosk::contrastRatio(text, background);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(text.name(QColor::HexArgb), background.name(QColor::HexArgb))
                                                  .arg(ratio, 0, 'f', 2)));
    }

    // The colours the guard moves keep their hue: the success text is a darker green, not grey,
    // and the label on the success fill is dark; the fills keep the colours of the table.
    void fallingShortTakesATone()
    {
        const kiosk::ThemeData t = LightTheme(argb(0xFF0465DA)).theme();
        QCOMPARE(t.customColors.success, argb(0xFF7ED321));
        QVERIFY(t.text.success != t.customColors.success);
        QVERIFY(t.text.success.green() > t.text.success.red() && t.text.success.green() > t.text.success.blue());
        QVERIFY(kiosk::relativeLuminance(t.text.onSuccess) < 0.2);
        // Colours that already read stay as they are.
        QCOMPARE(t.raisedButton.foreground, argb(0xFFFFFFFF));
        QCOMPARE(t.text.onTooltip, argb(0xFFFFFFFF));
        QCOMPARE(t.primaryText, argb(0xFF0465DA));
    }

    // A brand colour that cannot be seen gives the default theme (its text would be white on
    // nothing), with a warning naming the colour; a translucent one has its texts chosen
    // against what it shows as.
    void invisibleBrandColourFallsBack()
    {
        QVERIFY(LightTheme(argb(0x00000000)).theme() == LightTheme(argb(0xFF0465DA)).theme());
        QVERIFY(LightTheme(argb(0x00FFFFFF)).theme() == LightTheme(argb(0xFF0465DA)).theme());

        kiosk::test::LogCapture log;
        kiosk::Theme theme(nullptr);
        theme.setPrimaryColor(argb(0xFFFFEB3B));
        theme.setPrimaryColor(argb(0x00000000));
        QCOMPARE(theme.primaryColor(), argb(0xFF0465DA));
        const QStringList warnings = log.messages(kiosk::LogLevel::Warning);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("#00000000")), qPrintable(warnings.first()));

        const kiosk::ThemeData faint = LightTheme(argb(0x200465DA)).theme();
        QVERIFY(kiosk::contrastRatio(faint.raisedButton.foreground,
                                     kiosk::flattenedOver(faint.raisedButton.background, faint.pageBackground)) >= 4.5);
    }

    void brightnessThreshold()
    {
        // (L + 0.05)^2 against 0.15 puts the border at L = 0.3373.
        QVERIFY(kiosk::relativeLuminance(argb(0xFF9D9D9D)) < 0.3373);
        QVERIFY(kiosk::relativeLuminance(argb(0xFF9E9E9E)) > 0.3373);
        QCOMPARE(kiosk::relativeLuminance(argb(0xFFFFFFFF)), 1.0);
        QCOMPARE(kiosk::relativeLuminance(argb(0xFF000000)), 0.0);
    }

    // The kiosk's fixed roles replace the generated ones; every other role stays generated.
    void colorSchemeOverrides()
    {
        const QColor primary = argb(0xFF2E7D32);
        const ColorScheme generated = kiosk::lightTonalSpotColorScheme(primary);
        const ColorScheme scheme = LightTheme(primary).theme().colorScheme;

        const QHash<QString, QColor> fixed = {
            {QStringLiteral("primary"), primary},
            {QStringLiteral("secondary"), argb(0xFF858585)},
            {QStringLiteral("error"), argb(0xFFD9072B)},
            {QStringLiteral("tertiary"), argb(0xFFE2DDDD)},
            {QStringLiteral("surface"), argb(0xFFFAFAFA)},
            {QStringLiteral("surfaceContainerHigh"), argb(0xFFFAFAFA)},
            {QStringLiteral("surfaceTint"), QColor(Qt::transparent)},
        };
        for (const ColorScheme::Role &role : ColorScheme::roles()) {
            const QString name = QString::fromLatin1(role.name.data(), qsizetype(role.name.size()));
            const QColor expected = fixed.value(name, generated.*role.color);
            QVERIFY2(scheme.*role.color == expected, qPrintable(name));
        }
        // The generated primary is a toned-down relative of the brand colour, not the colour
        // itself, so the override is visible.
        QVERIFY(generated.primary != primary);
        QCOMPARE(scheme.surfaceTint.alpha(), 0);
    }

    // The primary colour is used as given, alpha included, while the generated roles stay opaque.
    void translucentPrimaryKeepsItsAlpha()
    {
        const QColor primary = argb(0x800465DA);
        const kiosk::ThemeData theme = LightTheme(primary).theme();
        QCOMPARE(theme.colorScheme.primary, primary);
        QCOMPARE(theme.tabBar.selectedLabel, primary);
        QCOMPARE(theme.colorScheme.onPrimary.alpha(), 255);
        QCOMPARE(theme.colorScheme.primaryContainer, kiosk::lightTonalSpotColorScheme(argb(0xFF0465DA)).primaryContainer);
    }

    void componentRules()
    {
        const QColor primary = argb(0xFF0465DA);
        const kiosk::ThemeData t = LightTheme(primary).theme();
        QCOMPARE(t.pageBackground, argb(0xFFFAFAFA));
        QCOMPARE(t.fontFamily, QStringLiteral("IBMPlexSans"));
        QCOMPARE(t.textSizes, (kiosk::TextSizes{18, 16, 16, 14, 12, 16}));
        QCOMPARE(t.raisedButton.elevation, 0.0);
        QCOMPARE(t.raisedButton.radius, 8.0);
        QCOMPARE(t.floatingActionButton.background, argb(0xFF858585));
        QCOMPARE(t.floatingActionButton.radius, 50.0);
        QCOMPARE(t.tabBar.selectedLabel, primary);
        QCOMPARE(t.tabBar.unselectedLabel, argb(0xFF000000));
        QCOMPARE(t.progressIndicator, primary);
        QCOMPARE(t.topBar.background, argb(0xFFFAFAFA));
        QCOMPARE(t.topBar.foreground, argb(0xFF000000));
        QCOMPARE(t.topBar.elevation, 0.0);
        QCOMPARE(t.topBar.scrolledUnderElevation, 0.0);
        QCOMPARE(t.bottomSheet.background, argb(0xFFFAFAFA));
        QCOMPARE(t.bottomSheet.radius, 0.0);
        QVERIFY(!t.bottomSheet.constrained);
        QCOMPARE(t.dialogRadius, 8.0);
        QVERIFY(t.customColors == kiosk::CustomColors());
    }
};

QTEST_GUILESS_MAIN(TestLightTheme)
#include "tst_light_theme.moc"
