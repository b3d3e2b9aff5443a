// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The render-components developer tool draws every scene in the brand colour given with
// --primary, in every language: a component scene hands back the chosen colour when it is
// done, not the default blue, so the scenes after it (here a report dialog, whose Try Again
// button is filled with the brand colour) are drawn in the chosen colour too.

#include "themes/theme.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kTool = QStringLiteral(KIOSK_BINARY_DIR "/tools/render_components/render-components");
const QString kDialog = QStringLiteral("installation_failed_fatal_error");

// Pixels within a small distance of `color` in each channel (the edges are smoothed).
int pixelsNear(const QImage &image, QColor color, int tolerance = 3)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - color.red()) <= tolerance && std::abs(qGreen(p) - color.green()) <= tolerance
                && std::abs(qBlue(p) - color.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestRenderComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brandColourHoldsForEveryScene_data()
    {
        QTest::addColumn<QString>("primary");
        // The Try Again button's fill, at least, is the brand colour.
        QTest::addColumn<bool>("brandFilled");
        QTest::newRow("green") << "#00A000" << true;
        // White on the dialog's near-white surface: only the absence of the default shows.
        QTest::newRow("white") << "#FFFFFF" << false;
    }
    void brandColourHoldsForEveryScene()
    {
        QFETCH(QString, primary);
        QFETCH(bool, brandFilled);
        QTemporaryDir out;
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        // "boxes" first: the component scene whose end used to put the default back.
        tool.start(kTool, {out.path(), QStringLiteral("--primary"), primary, QStringLiteral("--only"),
                           QStringLiteral("boxes,") + kDialog});
        QVERIFY(tool.waitForFinished(120'000));
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0, tool.readAll().constData());

        for (const char *language : {"en", "de", "fr"}) {
            const QString path = out.filePath(QLatin1String(language) + u'/' + kDialog + u".png");
            const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QVERIFY2(!QFile::exists(out.filePath(QLatin1String(language) + u"/column_grid.png")), "--only drew another scene");
            const int defaultBlue = pixelsNear(image, kiosk::Theme::defaultPrimaryColor());
            QVERIFY2(defaultBlue == 0, qPrintable(QStringLiteral("%1: %2 pixels of the default blue").arg(path).arg(defaultBlue)));
            if (brandFilled)
                QVERIFY2(pixelsNear(image, QColor(primary)) > 1000, qPrintable(path));
        }
    }

    // Arguments it cannot use end it with the usage and status 2, drawing nothing.
    void badArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no colour") << QStringList{QStringLiteral("--primary"), QStringLiteral("#12345")};
        QTest::newRow("no scene of that name") << QStringList{QStringLiteral("--only"), QStringLiteral("nosuchscene")};
        QTest::newRow("option without its value") << QStringList{QStringLiteral("--primary")};
    }
    void badArgumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir out;
        QProcess tool;
        tool.start(kTool, QStringList{out.path()} + arguments);
        QVERIFY(tool.waitForFinished(60'000));
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRenderComponents)
#include "tst_render_components.moc"
