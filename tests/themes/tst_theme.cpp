// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>

#include "themes/theme.h"

using kiosk::LightTheme;
using kiosk::Theme;

namespace {

const QColor blue = QColor::fromRgba(0xFF0465DA);
const QColor yellow = QColor::fromRgba(0xFFFFEB3B);
const QColor green = QColor::fromRgba(0xFF2E7D32);

bool strictlyBetween(const QColor &value, const QColor &a, const QColor &b)
{
    const auto between = [](float v, float x, float y) { return v > std::min(x, y) && v < std::max(x, y); };
    return value != a && value != b && between(value.greenF(), a.greenF(), b.greenF());
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheDefaultThemeAtOnce()
    {
        Theme theme(nullptr);
        QCOMPARE(theme.primaryColor(), blue);
        QVERIFY(!theme.isAnimating());
        QVERIFY(theme.current() == LightTheme(blue).theme());
    }

    // A new primary colour moves every colour over 200 ms, through in-between frames, and
    // ends exactly on the new theme.
    void animatesToTheNewTheme()
    {
        Theme theme(nullptr);
        QList<QColor> shownPrimaries;
        connect(&theme, &Theme::colorsChanged, this, [&] { shownPrimaries << theme.colorScheme().primary; });
        QSignalSpy primaryChanged(&theme, &Theme::primaryColorChanged);

        QElapsedTimer clock;
        clock.start();
        theme.setPrimaryColor(yellow);
        QCOMPARE(primaryChanged.count(), 1);
        QCOMPARE(theme.primaryColor(), yellow);
        // Nothing jumps: the shown colours are still the old theme's.
        QCOMPARE(theme.colorScheme().primary, blue);
        QVERIFY(theme.isAnimating());

        QTRY_VERIFY_WITH_TIMEOUT(!theme.isAnimating(), 5000);
        QVERIFY(clock.elapsed() >= Theme::animationDurationMs);
        QVERIFY(theme.current() == LightTheme(yellow).theme());
        QCOMPARE(theme.raisedButtonForeground(), QColor(Qt::black));

        QVERIFY(shownPrimaries.size() >= 2);
        QCOMPARE(shownPrimaries.last(), yellow);
        QVERIFY(std::any_of(shownPrimaries.cbegin(), shownPrimaries.cend(),
                            [](const QColor &c) { return strictlyBetween(c, blue, yellow); }));
    }

    void sameOrInvalidColourChangesNothing()
    {
        Theme theme(nullptr);
        QSignalSpy colorsChanged(&theme, &Theme::colorsChanged);
        QSignalSpy primaryChanged(&theme, &Theme::primaryColorChanged);
        theme.setPrimaryColor(blue);
        theme.setPrimaryColor(QColor());
        QVERIFY(!theme.isAnimating());
        QCOMPARE(primaryChanged.count(), 0);
        QCOMPARE(colorsChanged.count(), 0);
        QCOMPARE(theme.primaryColor(), blue);
    }

    // A second change in mid-flight continues from the colours on screen, not from either end.
    void changeDuringAnimationStartsFromTheShownColours()
    {
        Theme theme(nullptr);
        theme.setPrimaryColor(yellow);
        QTRY_VERIFY(strictlyBetween(theme.colorScheme().primary, blue, yellow));
        const kiosk::ThemeData shown = theme.current();

        theme.setPrimaryColor(green);
        QVERIFY(theme.current() == shown);
        QVERIFY(theme.isAnimating());
        QTRY_VERIFY_WITH_TIMEOUT(!theme.isAnimating(), 5000);
        QVERIFY(theme.current() == LightTheme(green).theme());
    }

    // QML bindings on the theme's colours, including those inside the two colour sets,
    // follow the animation to its end; sizes and fonts are plain values.
    void qmlBindingsFollowTheTheme()
    {
        Theme theme(nullptr);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            QtObject {
                property QtObject theme
                readonly property color primary: theme ? theme.colorScheme.primary : "transparent"
                readonly property color onPrimaryContainer: theme ? theme.colorScheme.onPrimaryContainer : "transparent"
                readonly property color textDark: theme ? theme.customColors.textDark : "transparent"
                readonly property color buttonText: theme ? theme.raisedButtonForeground : "transparent"
                readonly property int bodySize: theme ? theme.bodyMedium.pixelSize : 0
                readonly property string family: theme ? theme.fontFamily : ""
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{"theme", QVariant::fromValue(&theme)}}));
        QVERIFY2(object, qPrintable(component.errorString()));

        QCOMPARE(object->property("primary").value<QColor>(), blue);
        QCOMPARE(object->property("buttonText").value<QColor>(), QColor(Qt::white));
        QCOMPARE(object->property("textDark").value<QColor>(), QColor::fromRgba(0xFF1F1F1F));
        QCOMPARE(object->property("bodySize").toInt(), 14);
        QCOMPARE(object->property("family").toString(), QStringLiteral("IBMPlexSans"));

        theme.setPrimaryColor(yellow);
        QTRY_COMPARE_WITH_TIMEOUT(object->property("primary").value<QColor>(), yellow, 5000);
        const kiosk::ThemeData target = LightTheme(yellow).theme();
        QCOMPARE(object->property("onPrimaryContainer").value<QColor>(), target.colorScheme.onPrimaryContainer);
        QCOMPARE(object->property("buttonText").value<QColor>(), QColor(Qt::black));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
