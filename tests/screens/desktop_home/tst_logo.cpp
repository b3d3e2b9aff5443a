/*
 * Checks which image the logo uses for given settings, first on LogoImageSource alone and then in
 * a loaded QML scene. The first test looks only at the chosen URL and file kind; the second waits
 * until the image is ready and checks its size and the fallback to the built-in logo. Both feed
 * the settings through the same helper, with test images made in memory.
 */
#include "app/qml_module_import.h"

#include "data/ui_settings_file.h"
#include "screens/desktop_home/logo_image_source.h"
#include "support/qml_scene.h"
#include "support/scoped_env.h"

#include <QBuffer>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtTest>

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
        // Declared after the directory, so it is destroyed first and the variable never outlives
        // the path it names.
        test::ScopedEnv env("KIOSK_CUSTOM_DIR", custom.path().toUtf8());
        LogoImageSource source;
        const QUrl builtIn(QStringLiteral("qrc:/assets/images/logo.svg"));
        QCOMPARE(source.source(), builtIn);

        source.setUiSettings(settingsWith(QString::fromLatin1(pngBytes().toBase64())));
        QVERIFY(source.source().toString().startsWith(QStringLiteral("image://icon/")));
        // Base64 that does not decode: the built-in logo.
        source.setUiSettings(settingsWith(QStringLiteral("not base64!")));
        QCOMPARE(source.source(), builtIn);
        // A named logo file: the fixed file, its kind from the name in any case.
        source.setUiSettings(settingsWith({}, QStringLiteral("LOGO.SVG")));
        QCOMPARE(source.source(), QUrl::fromLocalFile(getLogoFilePath()));
        QVERIFY(source.isSvgFile());
        // The path is the same as for the SVG name; only the reported kind changes. The test
        // writes no logo file, so the URL is chosen without one being there.
        source.setUiSettings(settingsWith({}, QStringLiteral("brand.png")));
        QCOMPARE(source.source(), QUrl::fromLocalFile(getLogoFilePath()));
        QVERIFY(!source.isSvgFile());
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
