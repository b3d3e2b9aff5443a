// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "support/qml_scene.h"
#include "ui/images/icon_image_provider.h"
#include "ui/images/icon_image_store.h"
#include "ui/images/image_checks.h"

#include <QBuffer>
#include <QFile>
#include <QQuickImageResponse>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace kiosk;

namespace {

// The fill is one solid colour, so a single pixel sampled after scaling is enough to recognise the
// image. Different colours give different bytes, and so different keys in the store.
QByteArray encoded(QColor color, QSize size, const char *format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The rectangle covers the upper half of a 32 by 32 view box; the lower half stays transparent.
const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><rect width=\"32\" height=\"16\" fill=\"#ff0000\"/></svg>";

QByteArray svgHolding(const QByteArray &inner)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "viewBox=\"0 0 32 32\">" + inner + "</svg>";
}

QByteArray pngDataAddress()
{
    return "data:image/png;base64," + encoded(Qt::blue, QSize(4, 4)).toBase64();
}

// A picture of more than maxImagePixels pixels that compresses to little (one bit a pixel).
QByteArray bombPng()
{
    QImage image(4100, 4100, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Icon bytes keyed by content: the same icon gets one address and is decoded once.
class TestIconImageStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameContentSameAddress()
    {
        IconImageStore store;
        const QByteArray red = encoded(Qt::red, QSize(16, 16));
        QByteArray copy = red;
        copy.detach(); // another buffer with the same content
        QVERIFY(copy.constData() != red.constData());
        const QString address = store.sourceFor(red);
        QVERIFY(address.startsWith(u"image://icon/"));
        QCOMPARE(store.sourceFor(copy), address);
        QCOMPARE(store.sourceFor(red), address);
        QCOMPARE(store.size(), 1);
        QVERIFY(store.sourceFor(encoded(Qt::blue, QSize(16, 16))) != address);
        QCOMPARE(store.size(), 2);
        QCOMPARE(store.sourceFor(QByteArray()), QString());
        QCOMPARE(store.image(store.keyFor(red), QSize()).pixelColor(0, 0), QColor(Qt::red));
    }

    // An icon sent as Base64 is kept as that text until an image of it is asked for: handing
    // in its address decodes nothing, and asking twice decodes once. A slice of a message is
    // copied, so the store does not keep the message alive.
    void base64IsDecodedWhenFirstAskedFor()
    {
        IconImageStore store;
        const QByteArray text = encoded(Qt::red, QSize(16, 16)).toBase64();
        auto message = std::make_shared<QByteArray>("\"" + text + "\"");
        const std::weak_ptr<QByteArray> watch = message;
        const QString key = store.keyForBase64(SharedBytes::slice(message, QByteArrayView(*message).sliced(1, text.size())));
        message.reset();
        QVERIFY(watch.expired());
        // The same text in another buffer (the next state's) is the same icon.
        QCOMPARE(store.keyForBase64(SharedBytes(QByteArray(text.constData(), text.size()))), key);
        const QString other = store.keyForBase64(SharedBytes(encoded(Qt::blue, QSize(16, 16)).toBase64()));
        QVERIFY(other != key);
        QCOMPARE(store.size(), 2);
        QCOMPARE(store.decodeCount(), 0);

        QSize original;
        const QImage image = store.image(key, QSize(8, 8), &original);
        QCOMPARE(original, QSize(16, 16));
        QCOMPARE(image.size(), QSize(8, 8));
        QCOMPARE(image.pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(store.image(key, QSize(8, 8)).pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(store.decodeCount(), 1);
        QCOMPARE(store.image(other, QSize(8, 8)).pixelColor(4, 4), QColor(Qt::blue));
        QCOMPARE(store.decodeCount(), 2);

        // Text that is not Base64 (it never gets here from the catalog, which checks it)
        // shows nothing; an empty text has no address.
        QVERIFY(store.image(store.keyForBase64(SharedBytes(QByteArray("QUJ="))), QSize(8, 8)).isNull());
        QCOMPARE(store.sourceForBase64(SharedBytes()), QString());
    }

    void decodesOncePerSize()
    {
        IconImageStore store;
        const QString key = store.keyFor(encoded(Qt::green, QSize(64, 32)));
        QSize original;
        const QImage small = store.image(key, QSize(16, 16), &original);
        QCOMPARE(original, QSize(64, 32));
        // 64x32 into 16x16 is scaled by the smaller factor, min(16/64, 16/32) = 0.25, which gives
        // 16x8.
        QCOMPARE(small.size(), QSize(16, 8)); // fitted, aspect kept
        QCOMPARE(small.pixelColor(2, 2), QColor(Qt::green));
        QCOMPARE(store.decodeCount(), 1);
        // A refresh asks again: nothing is decoded.
        QCOMPARE(store.image(key, QSize(16, 16), &original).size(), QSize(16, 8));
        QCOMPARE(original, QSize(64, 32));
        QCOMPARE(store.decodeCount(), 1);
        // A default QSize is invalid and means the icon's own size. That is a new size for this
        // key, so it costs a second decode.
        QCOMPARE(store.image(key, QSize(), nullptr).size(), QSize(64, 32));
        QCOMPARE(store.decodeCount(), 2);
        // One side asked for (the other 0, as from an Image with only sourceSize.height):
        // scaled by that side, not to nothing.
        QCOMPARE(store.image(key, QSize(0, 16), nullptr).size(), QSize(32, 16));
        // Here the width decides: 16 / 64 = 0.25, so the height is 32 * 0.25 = 8. With only the
        // height, 16 / 32 = 0.5 gives a width of 32.
        QCOMPARE(store.image(key, QSize(16, 0), nullptr).size(), QSize(16, 8));
    }

    void vectorIconsAreDrawnAtTheSizeAskedFor()
    {
        IconImageStore store;
        const QImage image = store.image(store.keyFor(svg), QSize(64, 64));
        QCOMPARE(image.size(), QSize(64, 64));
        // The view box is drawn at twice its size, so red ends at y = 32: the point at y = 10 is
        // inside it, the one at y = 50 below it.
        QCOMPARE(image.pixelColor(10, 10).red(), 255);
        QCOMPARE(image.pixelColor(10, 50).alpha(), 0);
    }

    void unknownOrBrokenGivesNoImage()
    {
        IconImageStore store;
        QVERIFY(store.image(QStringLiteral("12-abc"), QSize(16, 16)).isNull());
        // These bytes do get a key; it is decoding that fails, and the caller sees the same null
        // image as for an unknown key.
        QVERIFY(store.image(store.keyFor(QByteArray("not an image at all")), QSize(16, 16)).isNull());
    }

    void leastRecentlyUsedAreDropped()
    {
        IconImageStore store(2);
        const QByteArray a = encoded(Qt::red, QSize(4, 4));
        const QByteArray b = encoded(Qt::green, QSize(4, 4));
        const QByteArray c = encoded(Qt::blue, QSize(4, 4));
        const QString keyA = store.keyFor(a);
        const QString keyB = store.keyFor(b);
        QVERIFY(!store.image(keyA, QSize(4, 4)).isNull());
        store.keyFor(a); // a used again: b is now the oldest
        store.keyFor(c);
        QCOMPARE(store.size(), 2);
        QVERIFY(!store.image(keyA, QSize(4, 4)).isNull());
        QVERIFY(store.image(keyB, QSize(4, 4)).isNull());
    }

    void boundedInBytes()
    {
        const QByteArray big = encoded(Qt::red, QSize(64, 64));
        IconImageStore store(100, 1 << 20, 2 * big.size() + 10);
        const QString first = store.keyFor(big);
        store.keyFor(encoded(Qt::green, QSize(64, 64)));
        QCOMPARE(store.size(), 2);
        store.keyFor(encoded(Qt::blue, QSize(64, 64)));
        QCOMPARE(store.size(), 2);
        QVERIFY(store.image(first, QSize()).isNull());
        // One icon larger than the bound is still kept while it is the newest.
        IconImageStore tiny(100, 1 << 20, 1);
        const QString only = tiny.keyFor(big);
        QVERIFY(!tiny.image(only, QSize()).isNull());
    }

    // The application's engines show the store's bytes through the provider, and two views
    // of the same icon share one decoded image.
    void providerShowsTheBytes()
    {
        // The provider reads from the shared store, so it is emptied first to keep the decode
        // count below independent of earlier use.
        IconImageStore::shared().clear();
        const QString address = IconImageStore::shared().sourceFor(encoded(QColor(0x12, 0x34, 0x56), QSize(40, 40)));
        test::QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "Row { Image { objectName: \"first\"; sourceSize: Qt.size(32, 32) } Image { objectName: \"second\"; sourceSize: Qt.size(32, 32) } }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        scene.find(QStringLiteral("first"))->setProperty("source", address);
        scene.find(QStringLiteral("second"))->setProperty("source", address);
        QTRY_COMPARE(scene.find(QStringLiteral("first"))->property("status").toInt(), 1);
        QTRY_COMPARE(scene.find(QStringLiteral("second"))->property("status").toInt(), 1);
        // The 40x40 icon is reduced to the requested 32x32, and the Image takes its implicit size
        // from that result.
        QCOMPARE(scene.find(QStringLiteral("first"))->property("implicitWidth").toReal(), 32.0);
        QCOMPARE(IconImageStore::shared().decodeCount(), 1);
    }

    // What reaches a decoder: SVG that draws only what it holds, bitmaps whose header
    // tells a size within the pixel bound.
    void refusedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain SVG") << svg << false;
        QTest::newRow("SVG, local file image") << svgHolding("<image href=\"/etc/hostname\" width=\"32\" height=\"32\"/>") << true;
        QTest::newRow("SVG, xlink file address") << svgHolding("<image xlink:href=\"file:///etc/hostname\" width=\"9\" height=\"9\"/>") << true;
        QTest::newRow("SVG, web address") << svgHolding("<image href=\"https://example.test/a.png\"/>") << true;
        QTest::newRow("SVG, relative name in <use>") << svgHolding("<use href=\"other.svg#a\"/>") << true;
        QTest::newRow("SVG, reference within") << svgHolding("<defs><rect id=\"a\" width=\"4\" height=\"4\"/></defs><use xlink:href=\"#a\"/>") << false;
        QTest::newRow("SVG, data: PNG inside") << svgHolding("<image href=\"" + pngDataAddress() + "\" width=\"32\" height=\"32\"/>") << false;
        QTest::newRow("SVG, data: SVG inside") << svgHolding("<image href=\"data:image/svg+xml;base64," + svgHolding("<image href=\"/etc/hostname\"/>").toBase64() + "\"/>") << true;
        QTest::newRow("SVG, data: bomb inside") << svgHolding("<image href=\"data:image/png;base64," + bombPng().toBase64() + "\"/>") << true;
        QTest::newRow("SVG, gradient by reference") << svgHolding("<linearGradient id=\"g\"/><rect fill=\"url(#g)\" width=\"4\" height=\"4\"/>") << false;
        QTest::newRow("SVG, style url() to a file") << svgHolding("<rect style=\"fill:url(/tmp/x.svg#g)\" width=\"4\" height=\"4\"/>") << true;
        QTest::newRow("SVG, style sheet import") << svgHolding("<style>@import \"/tmp/x.css\";</style>") << true;
        QTest::newRow("SVG, entity naming a file") << QByteArray("<!DOCTYPE svg [<!ENTITY f \"/etc/hostname\">]>" + svgHolding("<image href=\"&f;\"/>")) << true;
        QTest::newRow("compressed SVG") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8) << true;
        QTest::newRow("PNG 40x40") << encoded(Qt::red, QSize(40, 40)) << false;
        QTest::newRow("PNG 4096x4096 (at the bound)") << QByteArray() << false;
        QTest::newRow("PNG 4100x4100") << bombPng() << true;
    }
    void refusedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        if (bytes.isEmpty()) {
            QImage image(4096, 4096, QImage::Format_Mono);
            image.fill(0);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "PNG"));
        }
        const std::optional<QString> refusal = imageRefusal(bytes);
        QVERIFY2(refusal.has_value() == refused, refusal ? qPrintable(*refusal) : "accepted");
        // The store shows nothing for what is refused (and decodes nothing).
        IconImageStore store;
        const QString key = store.keyFor(bytes);
        QCOMPARE(store.image(key, QSize(32, 32)).isNull(), refused);
        // The same once it is decoded from Base64, as the daemon's icons are.
        QCOMPARE(store.image(store.keyForBase64(SharedBytes(bytes.toBase64())), QSize(32, 32)).isNull(), refused);
    }

    // An SVG icon naming a pipe used to block Qt Quick's one loader thread, so every icon
    // after it stayed blank: it is refused, and the next icon shows.
    void svgNamingAPipeBlocksNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        IconImageStore::shared().clear();
        const QString blocking = IconImageStore::shared().sourceFor(
            svgHolding("<image xlink:href=\"" + QFile::encodeName(fifo) + "\" width=\"32\" height=\"32\"/>"));
        const QString plain = IconImageStore::shared().sourceFor(encoded(Qt::green, QSize(8, 8)));
        test::QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "Row { Image { objectName: \"first\"; asynchronous: true; sourceSize: Qt.size(32, 32) }"
            " Image { objectName: \"second\"; asynchronous: true; sourceSize: Qt.size(32, 32) } }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        scene.find(QStringLiteral("first"))->setProperty("source", blocking);
        QTest::qWait(100);
        scene.find(QStringLiteral("second"))->setProperty("source", plain);
        QTRY_COMPARE_WITH_TIMEOUT(scene.find(QStringLiteral("second"))->property("status").toInt(), 1, 5000);
        QTRY_COMPARE(scene.find(QStringLiteral("first"))->property("status").toInt(), 3); // Image.Error
    }

    // A decode that does not end never holds up the others, and fails after the time bound.
    void slowDecodeFailsAloneAtItsTimeBound()
    {
        auto release = std::make_shared<QSemaphore>();
        IconImageProvider provider(
            [release](const QString &id, const QSize &, QSize *) {
                if (id == u"slow")
                    release->acquire();
                QImage image(4, 4, QImage::Format_ARGB32);
                image.fill(Qt::red);
                return image;
            },
            std::chrono::milliseconds(300));
        std::unique_ptr<QQuickImageResponse> slow(provider.requestImageResponse(QStringLiteral("slow"), QSize()));
        QSignalSpy slowDone(slow.get(), &QQuickImageResponse::finished);
        QList<std::shared_ptr<QQuickImageResponse>> others;
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 2 * IconImageProvider::decodeThreads; ++i) {
            others.append(std::shared_ptr<QQuickImageResponse>(
                provider.requestImageResponse(u"fast" + QString::number(i), QSize())));
            spies.append(std::make_shared<QSignalSpy>(others.last().get(), &QQuickImageResponse::finished));
        }
        for (qsizetype i = 0; i < others.size(); ++i) {
            QTRY_COMPARE(spies[i]->size(), 1);
            QVERIFY(others[i]->errorString().isEmpty());
            std::unique_ptr<QQuickTextureFactory> texture(others[i]->textureFactory());
            QVERIFY(texture);
        }
        QTRY_COMPARE(slowDone.size(), 1);
        QVERIFY(!slow->errorString().isEmpty());
        QVERIFY(!slow->textureFactory());
        release->release(); // the decode ends now; its result goes nowhere
        slow.reset();
        QTest::qWait(50);
    }
};

QTEST_MAIN(TestIconImageStore)
#include "tst_icon_image_store.moc"
