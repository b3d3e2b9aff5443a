#include <QtTest>

#include "themes/brightness.h"
#include "themes/light_theme.h"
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
        QTest::newRow("grey just dark") << argb(0xFF9D9D9D) << argb(0xFFFFFFFF);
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
        // Disabled buttons look the same whatever the brand colour.
        QCOMPARE(button.disabledBackground, argb(0xFFE2DDDD));
        QCOMPARE(button.disabledForeground, argb(0xFF858585));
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
