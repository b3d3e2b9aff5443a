// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "data/ui_settings_file.h"
#include "screens/desktop_home/logo_image_source.h"
#include "support/log_capture.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"
#include "ui/images/icon_image_store.h"

#include <QBuffer>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kiosk;
using test::QmlScene;

namespace {

// 84 x 42 is twice as wide as high, so at the logo's height of 42 the expected width is 84.
QByteArray pngBytes()
{
    QImage image(84, 42, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Also 2:1 but smaller: 40 x 20 must be scaled up to 84 x 42, so a logo shown at its natural size
// would fail.
const QByteArray svgBytes = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                            "<rect width=\"40\" height=\"20\" fill=\"blue\"/></svg>";

// With both arguments empty the settings name no logo, which selects the built-in one.
UiSettingsModel settingsWith(const QString &logoImage, const QString &logoFilename = {})
{
    UiSettingsModel settings = defaultUiSettings();
    settings.logoImage = logoImage;
    settings.kioskAppLogoFilename = logoFilename;
    return settings;
}

} // namespace

// The top bar's logo: Base64 data (raster or SVG), the built-in logo, the logo file.
class TestLogo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sourceFollowsTheSettings()
    {
        QTemporaryDir custom;
        test::ScopedEnv env("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
        LogoImageSource source;
        const QUrl builtIn(QStringLiteral("qrc:/assets/images/logo.svg"));
        QCOMPARE(source.source(), builtIn);

        source.setUiSettings(settingsWith(QString::fromLatin1(pngBytes().toBase64())));
        QVERIFY(source.source().toString().startsWith(QStringLiteral("image://icon/")));
        // Base64 that does not decode: the built-in logo.
        source.setUiSettings(settingsWith(QStringLiteral("not base64!")));
        QCOMPARE(source.source(), builtIn);
        // A named logo file: the fixed file, read and shown through the icon provider; its
        // kind from the name in any case.
        QFile file(getLogoFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svgBytes);
        file.close();
        source.setUiSettings(settingsWith({}, QStringLiteral("LOGO.SVG")));
        QCOMPARE(source.source().toString(), IconImageStore::shared().sourceFor(svgBytes));
        QVERIFY(source.isSvgFile());
        source.setUiSettings(settingsWith({}, QStringLiteral("brand.png")));
        QVERIFY(!source.isSvgFile());
        // No such file: the built-in logo, with a warning naming the file.
        QVERIFY(QFile::remove(getLogoFilePath()));
        test::LogCapture log;
        source.setUiSettings(settingsWith({}, QStringLiteral("logo.svg")));
        QCOMPARE(source.source(), builtIn);
        QCOMPARE(log.messages(LogLevel::Warning).size(), 1);
        QVERIFY(log.messages(LogLevel::Warning).constFirst().contains(getLogoFilePath()));
    }

    // A logo file that is a pipe, or SVG naming another file, shows the built-in logo; the
    // pipe is never waited for.
    void hostileLogoFilesShowTheBuiltInLogo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("SVG naming a local file") << QStringLiteral("svg");
    }
    void hostileLogoFilesShowTheBuiltInLogo()
    {
        QFETCH(QString, kind);
        QTemporaryDir custom;
        test::ScopedEnv env("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
        if (kind == u"pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(getLogoFilePath()).constData(), 0600), 0);
        } else {
            QFile picture(custom.filePath(QStringLiteral("picture.png")));
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write(pngBytes());
            picture.close();
            QFile file(getLogoFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                       "width=\"84\" height=\"42\"><image xlink:href=\"" + QFile::encodeName(picture.fileName())
                       + "\" width=\"84\" height=\"42\"/></svg>");
        }
        QmlScene scene(QSize(400, 100));
        scene.engine().rootContext()->setContextProperty(
            QStringLiteral("testSettings"), QVariant::fromValue(settingsWith({}, QStringLiteral("logo.svg"))));
        QQuickItem *logo = scene.load(QStringLiteral("Logo { uiSettings: testSettings }"));
        QVERIFY2(logo, qPrintable(scene.errors()));
        QTRY_VERIFY(logo->property("builtIn").toBool());
        QTRY_COMPARE(scene.find(QStringLiteral("logoImage"))->property("status").toInt(), 1);
    }

    void logoShows_data()
    {
        QTest::addColumn<QString>("logoImage");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<int>("width");

        QTest::newRow("raster data") << QString::fromLatin1(pngBytes().toBase64()) << false << 84;
        QTest::newRow("SVG data") << QString::fromLatin1(svgBytes.toBase64()) << false << 84;
        // Valid Base64, unlike the undecodable text in the test above: the data decodes but is no
        // image, and the built-in logo must still appear. A width of -1 skips the exact width
        // check.
        QTest::newRow("data that is no image") << QString::fromLatin1(QByteArray("plain text").toBase64()) << true << -1;
        QTest::newRow("no logo") << QString() << true << -1;
    }

    void logoShows()
    {
        QFETCH(QString, logoImage);
        QFETCH(bool, builtIn);
        QFETCH(int, width);

        QmlScene scene(QSize(400, 100));
        // Must be set before load(), because the QML text refers to testSettings by name.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testSettings"),
                                                        QVariant::fromValue(settingsWith(logoImage)));
        QQuickItem *logo = scene.load(QStringLiteral("Logo { uiSettings: testSettings }"));
        QVERIFY2(logo, qPrintable(scene.errors()));
        QQuickItem *image = scene.find(QStringLiteral("logoImage"));
        // Polled, since the image may become ready only after load() returns. The fallback rows
        // must reach this status too.
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(logo->property("builtIn").toBool(), builtIn);
        QCOMPARE(logo->height(), 42.0);
        // 42 high, as wide as the aspect asks (at most 231).
        if (width > 0)
            QTRY_COMPARE(logo->implicitWidth(), double(width));
        // The upper limit holds for every row, including those without an exact width.
        QVERIFY(logo->implicitWidth() <= 231);
        QCOMPARE(QmlScene::accessibleName(logo), QStringLiteral("Tessaro Kiosk"));
    }
};

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
