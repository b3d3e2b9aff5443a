// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "themes/tonal_palette.h"

// Palette tones against the reference implementation, round the hue circle and at chromas
// from easily reachable to far outside the gamut (where the solver bisects to the gamut's
// edge), including the tone-99 averaging for yellows (hue 110).
class TestTonalPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesReference_data()
    {
        QFile file(QStringLiteral(KIOSK_FIXTURES "/theme/tonal_palettes.json"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonArray palettes = QJsonDocument::fromJson(file.readAll())[QLatin1String("palettes")].toArray();
        QVERIFY(!palettes.isEmpty());

        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<QJsonArray>("tones");
        for (const QJsonValue &palette : palettes) {
            const double hue = palette[QLatin1String("hue")].toDouble();
            const double chroma = palette[QLatin1String("chroma")].toDouble();
            QTest::addRow("hue %g chroma %g", hue, chroma) << hue << chroma << palette[QLatin1String("tones")].toArray();
        }
    }

    void matchesReference()
    {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        QFETCH(QJsonArray, tones);
        const kiosk::TonalPalette palette(hue, chroma);
        for (const QJsonValue &pair : tones) {
            const double tone = pair[0].toDouble();
            const QString expected = pair[1].toString();
            const QString actual = QString::number(palette.tone(tone), 16).toUpper().rightJustified(8, QLatin1Char('0'));
            QVERIFY2(actual == expected,
                     qPrintable(QStringLiteral("tone %1: %2, expected %3").arg(tone).arg(actual, expected)));
        }
    }
};

QTEST_GUILESS_MAIN(TestTonalPalette)
#include "tst_tonal_palette.moc"
