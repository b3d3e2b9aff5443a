// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "themes/custom_colors.h"

using kiosk::CustomColors;

namespace {

// Passes the length explicitly, so the name need not end in a null byte.
QString nameOf(const CustomColors::Field &field)
{
    return QString::fromLatin1(field.name.data(), qsizetype(field.name.size()));
}

} // namespace

class TestCustomColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valuesInOrder()
    {
        // The values are 0xAARRGGBB: 0xFFD9072B is opaque, with red 0xD9, green 0x07 and blue
        // 0x2B. The order counts, as both loops below compare by index.
        const QList<QPair<QString, QRgb>> expected = {
            {QStringLiteral("warningBackground"), 0xFFFEFBE8}, {QStringLiteral("warningIcon"), 0xFFEFAF41},
            {QStringLiteral("warningBorder"), 0xFFFBE59A},     {QStringLiteral("tooltipBackground"), 0xFF383838},
            {QStringLiteral("alert"), 0xFFD9072B},             {QStringLiteral("success"), 0xFF7ED321},
            {QStringLiteral("successBackground"), 0xFFEDFADF}, {QStringLiteral("errorBackground"), 0xFFFEE1E6},
            {QStringLiteral("textDark"), 0xFF1F1F1F},          {QStringLiteral("lightBackground"), 0xFFF6F6F6},
            {QStringLiteral("neutralGrey"), 0xFFC3C3C3},       {QStringLiteral("disabledBackground"), 0xFFF1F1F1},
            {QStringLiteral("shimmerHighlight"), 0xFFECECEC},
        };
        const CustomColors colors;
        // QCOMPARE leaves the test on a mismatch, so the loop never indexes past the shorter list.
        QCOMPARE(qsizetype(CustomColors::fields().size()), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const CustomColors::Field &field = CustomColors::fields()[size_t(i)];
            QCOMPARE(nameOf(field), expected[i].first);
            QCOMPARE((colors.*field.color).rgba(), expected[i].second);
        }
        // The gadget's properties, which QML reads, are the same thirteen in the same order.
        const QMetaObject &mo = CustomColors::staticMetaObject;
        // Subtracting the offset leaves out inherited properties and counts only the class's own.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), CustomColors::fieldCount);
        for (int i = 0; i < CustomColors::fieldCount; ++i) {
            const QMetaProperty property = mo.property(mo.propertyOffset() + i);
            QCOMPARE(QString::fromLatin1(property.name()), expected[i].first);
            // A gadget is not a QObject, so the property is read through a plain pointer to the
            // value.
            QCOMPARE(property.readOnGadget(&colors).value<QColor>().rgba(), expected[i].second);
        }
    }

    // Halfway, every channel of every colour (alpha included) is the mean of the two ends.
    void lerpHalfway()
    {
        const CustomColors from;
        CustomColors to;
        // Field 4 gets QColor(40, 227, 12, 51). The red formula 10 * i stays within 255 up to i =
        // 25, so a table of more than 26 fields needs another one.
        int i = 0;
        for (const CustomColors::Field &field : CustomColors::fields()) {
            // A different colour per field, with channels above and below the start values
            // and one translucent, so a swapped field or a mixed-up channel shows.
            to.*field.color = QColor(10 * i, 255 - 7 * i, 3 * i, i == 4 ? 51 : 255);
            ++i;
        }
        const CustomColors mid = from.lerp(&to, 0.5);
        for (const CustomColors::Field &field : CustomColors::fields()) {
            const QColor a = from.*field.color;
            const QColor b = to.*field.color;
            const QColor m = mid.*field.color;
            const QString name = nameOf(field);
            // QColor keeps 16 bits per channel, so rounding costs about 1/65535, well under 1e-4,
            // while an error of one 8-bit step (about 0.004) fails. For field 4 the alpha ends are
            // 1.0 and 51/255 = 0.2, so 0.6 is expected.
            QVERIFY2(qAbs(m.redF() - (a.redF() + b.redF()) / 2) < 1e-4, qPrintable(name));
            QVERIFY2(qAbs(m.greenF() - (a.greenF() + b.greenF()) / 2) < 1e-4, qPrintable(name));
            QVERIFY2(qAbs(m.blueF() - (a.blueF() + b.blueF()) / 2) < 1e-4, qPrintable(name));
            QVERIFY2(qAbs(m.alphaF() - (a.alphaF() + b.alphaF()) / 2) < 1e-4, qPrintable(name));
        }
        // The ends are the two sets themselves.
        QVERIFY(from.lerp(&to, 0.0) == from);
        QVERIFY(from.lerp(&to, 1.0) == to);
    }

    void lerpWithoutOtherIsUnchanged()
    {
        CustomColors colors;
        colors.alert = QColor(Qt::blue);
        QVERIFY(colors.lerp(nullptr, 0.5) == colors);
        QVERIFY(colors.lerp(nullptr, 1.0) == colors);
    }
};

// QColor is a plain value type, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestCustomColors)
#include "tst_custom_colors.moc"
