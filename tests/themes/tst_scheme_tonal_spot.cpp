// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "themes/color_scheme.h"
#include "themes/scheme/scheme_tonal_spot.h"

using kiosk::ColorScheme;

namespace {

QColor colorFromHex(const QString &aarrggbb)
{
    bool ok = false;
    const uint argb = aarrggbb.toUInt(&ok, 16);
    return ok && aarrggbb.size() == 8 ? QColor::fromRgba(argb) : QColor();
}

QString hexOf(const QColor &color)
{
    return QString::number(color.rgba(), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

} // namespace

// The generated scheme against the reference implementation's output, seed by seed and role
// by role (tests/fixtures/theme/generate_schemes.mjs writes the fixture).
class TestSchemeTonalSpot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesReference_data()
    {
        QFile file(QStringLiteral(KIOSK_FIXTURES "/theme/light_tonal_spot_schemes.json"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonArray schemes = fixture.value(QLatin1String("schemes")).toArray();
        QVERIFY(schemes.size() >= 8);

        QTest::addColumn<QColor>("seed");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QColor>("expected");
        for (const QJsonValue &entry : schemes) {
            const QString seed = entry[QLatin1String("seed")].toString();
            const QJsonObject colors = entry[QLatin1String("colors")].toObject();
            // The fixture and the C++ scheme must name the same roles, or a role would go
            // untested without anyone noticing.
            QCOMPARE(colors.size(), ColorScheme::roleCount);
            for (const ColorScheme::Role &role : ColorScheme::roles()) {
                const QString name = QString::fromLatin1(role.name.data(), qsizetype(role.name.size()));
                QVERIFY2(colors.contains(name), qPrintable(name));
                QTest::addRow("%s %s", qPrintable(seed), qPrintable(name))
                    << colorFromHex(seed) << name << colorFromHex(colors.value(name).toString());
            }
        }
    }

    void matchesReference()
    {
        QFETCH(QColor, seed);
        QFETCH(QString, role);
        QFETCH(QColor, expected);
        QVERIFY(seed.isValid() && expected.isValid());

        const ColorScheme scheme = kiosk::lightTonalSpotColorScheme(seed);
        for (const ColorScheme::Role &r : ColorScheme::roles()) {
            if (QLatin1String(r.name.data(), qsizetype(r.name.size())) == role) {
                QCOMPARE(hexOf(scheme.*r.color), hexOf(expected));
                return;
            }
        }
        QFAIL("unknown role");
    }
};

QTEST_GUILESS_MAIN(TestSchemeTonalSpot)
#include "tst_scheme_tonal_spot.moc"
