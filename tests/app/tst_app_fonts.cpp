// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/app_fonts.h"

#include "support/log_capture.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>
#include <QtTest>

using namespace kiosk;

class TestAppFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Run first: the failure case must not find the bundled faces already loaded.
    void missingFilesFallBackToTheSystemFont()
    {
        test::LogCapture capture;
        const QString family = loadAppFonts({QStringLiteral(":/assets/fonts/Missing.ttf")});
        QVERIFY(!family.isEmpty());
        QVERIFY(family != QStringLiteral("IBM Plex Sans"));
        // QFontInfo tells which family is really used, so equal families mean that the app's name
        // leads to the fallback.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("IBMPlexSans"))).family(), QFontInfo(QFont(family)).family());
        const QStringList warnings = capture.messages(LogLevel::Warning);
        // One warning for the single missing file and one for the fallback.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0), QStringLiteral("Could not load the font :/assets/fonts/Missing.ttf"));
        QVERIFY(warnings.at(1).startsWith(QStringLiteral("The app's font is not available; texts use the system font ")));
    }

    void bundledFacesStandForTheFamilyName()
    {
        test::LogCapture capture;
        QCOMPARE(loadAppFonts(), QStringLiteral("IBM Plex Sans"));
        QVERIFY(capture.messages(LogLevel::Warning).isEmpty());
        QFont font(QStringLiteral("IBMPlexSans"));
        // The name asked for has no spaces, the family found has them: the name resolved to the
        // bundled face.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IBM Plex Sans"));
        // The weights the screens use are there, not synthesised.
        for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
            font.setWeight(weight);
            // QFontInfo reports the weight of the matched face, not the one requested, so a
            // missing weight shows as a difference.
            QCOMPARE(QFontInfo(font).weight(), int(weight));
        }
    }

    // A compressed face would be unpacked into private memory of its own.
    void bundledFacesAreStoredUncompressed()
    {
        for (const QString &file : bundledFontFiles()) {
            const QResource resource(file);
            QVERIFY2(resource.isValid(), qPrintable(file));
            QVERIFY2(resource.compressionAlgorithm() == QResource::NoCompression, qPrintable(file));
        }
    }
};

QTEST_MAIN(TestAppFonts)
#include "tst_app_fonts.moc"
