// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "support/qml_scene.h"
#include "themes/hct/hct.h"
#include "themes/legible_color.h"
#include "themes/light_theme.h"
#include "themes/theme.h"
#include "themes/tonal_palette.h"

#include <QtTest>

using namespace kiosk;

namespace {

const QColor surface = QColor::fromRgba(0xFFFAFAFA);

} // namespace

// Text and icons in the brand colour stay legible on the light surfaces: a colour with a
// contrast of 3:1 is kept exactly, a paler one is replaced by the nearest darker tone of its
// own palette that reaches 3:1.
class TestLegibleColor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contrastRatios()
    {
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // Pale yellow on the surface: far below 3:1.
        QVERIFY(contrastRatio(QColor::fromRgba(0xFFFFEB3B), surface) < 1.3);
        // Half-transparent black on white is mid grey.
        QVERIFY(qAbs(contrastRatio(QColor(0, 0, 0, 128), Qt::white) - contrastRatio(QColor(127, 127, 127), Qt::white)) < 0.05);
    }

    void legibleColoursStayAsGiven_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("default brand blue") << QColor::fromRgba(0xFF0465DA);
        QTest::newRow("dark red") << QColor::fromRgba(0xFFB71C1C);
        QTest::newRow("black") << QColor(Qt::black);
    }
    void legibleColoursStayAsGiven()
    {
        QFETCH(QColor, color);
        QCOMPARE(legibleOn(color, surface), color);
        QCOMPARE(LightTheme(color).theme().primaryText, color);
    }

    void paleColoursTakeTheNearestLegibleTone_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("yellow") << QColor::fromRgba(0xFFFFEB3B);
        QTest::newRow("light green") << QColor::fromRgba(0xFF8BC34A);
        QTest::newRow("pale pink") << QColor::fromRgba(0xFFF8BBD0);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("translucent blue") << QColor::fromRgba(0x400465DA);
    }
    void paleColoursTakeTheNearestLegibleTone()
    {
        QFETCH(QColor, color);
        const QColor legible = legibleOn(color, surface);
        QVERIFY(legible != color);
        QCOMPARE(legible.alpha(), 255);
        QVERIFY2(contrastRatio(legible, surface) >= 3.0, qPrintable(legible.name()));
        // Of the colour's own palette, and no lighter tone of it would do.
        const hct::Hct own = hct::Hct::fromArgb(color.rgba() | 0xFF000000u);
        const hct::Hct chosen = hct::Hct::fromArgb(legible.rgba());
        const TonalPalette palette(own.hue, own.chroma);
        const int tone = int(std::lround(chosen.tone));
        QCOMPARE(QColor::fromRgba(palette.tone(tone)), legible);
        QVERIFY(contrastRatio(QColor::fromRgba(palette.tone(tone + 1)), surface) < 3.0);
        // The theme's own primary text is held to the body text's 4.5:1, on the darkest
        // of the light surfaces it is drawn on (a hovered card).
        QVERIFY(LightTheme(color).theme().primaryText
                == legibleOn(color, QColor::fromRgba(0xFFF1F1F1), kiosk::minimumBodyTextContrast));
    }

    void darkBackgroundsGoLighter()
    {
        const QColor legible = legibleOn(QColor::fromRgba(0xFF0D47A1), QColor(0x20, 0x20, 0x20));
        QVERIFY(contrastRatio(legible, QColor(0x20, 0x20, 0x20)) >= 3.0);
        QVERIFY(legible.lightness() > QColor::fromRgba(0xFF0D47A1).lightness());
    }

    // The connection-error dialog's "OK" with a yellow brand colour: no longer pale yellow on
    // the dialog's surface.
    void textButtonsFollow()
    {
        Theme *theme = Theme::instance();
        const QColor before = theme->primaryColor();
        theme->setPrimaryColor(QColor::fromRgba(0xFFFFEB3B));
        QTRY_VERIFY(!theme->isAnimating());
        test::QmlScene scene;
        QQuickItem *button = scene.load(QStringLiteral("TextButton { text: \"OK\" }"));
        QVERIFY2(button, qPrintable(scene.errors()));
        const QColor shown = button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
        QCOMPARE(shown, theme->primaryText());
        QVERIFY(contrastRatio(shown, theme->colorScheme().surfaceContainerHigh) >= 3.0);
        theme->setPrimaryColor(before);
        QTRY_VERIFY(!theme->isAnimating());
        QCOMPARE(button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>(), before);
    }
};

QTEST_MAIN(TestLegibleColor)
#include "tst_legible_color.moc"
