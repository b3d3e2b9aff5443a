/*
 * Puts encoded icon bytes into the icon store and reads them back as addresses, raw bytes and
 * decoded images. A key or address obtained from the bytes is the handle for later lookups, so the
 * cases register bytes first and then ask by key. Decode counts and entry counts tell whether an
 * answer came from the cache or from new work. The cases build a store of their own, except the
 * one that goes through QML, which has to use the shared store behind the image provider.
 */
#include "app/qml_module_import.h"

#include "support/qml_scene.h"
#include "ui/images/icon_image_store.h"

#include <QBuffer>
#include <QtTest>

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
        // Empty bytes give an empty address, so an Image bound to it has nothing to load.
        QCOMPARE(store.sourceFor(QByteArray()), QString());
        QCOMPARE(store.bytesFor(store.keyFor(red)), std::optional<QByteArray>(red));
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
        // The order from oldest to newest is now b, a. A third entry exceeds the limit of 2 and
        // pushes out b.
        store.keyFor(c);
        QCOMPARE(store.size(), 2);
        QVERIFY(store.bytesFor(keyA));
        QVERIFY(!store.bytesFor(keyB));
        QVERIFY(store.image(keyB, QSize(4, 4)).isNull());
    }

    void boundedInBytes()
    {
        const QByteArray big = encoded(Qt::red, QSize(64, 64));
        // The limit of 100 entries is out of reach, so the byte bound does the dropping. It holds
        // two icons but not three; the 10 spare bytes allow for colours that compress to slightly
        // different lengths.
        IconImageStore store(100, 1 << 20, 2 * big.size() + 10);
        const QString first = store.keyFor(big);
        store.keyFor(encoded(Qt::green, QSize(64, 64)));
        QCOMPARE(store.size(), 2);
        store.keyFor(encoded(Qt::blue, QSize(64, 64)));
        QCOMPARE(store.size(), 2);
        QVERIFY(!store.bytesFor(first));
        // One icon larger than the bound is still kept while it is the newest.
        IconImageStore tiny(100, 1 << 20, 1);
        const QString only = tiny.keyFor(big);
        QVERIFY(tiny.bytesFor(only));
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
};

QTEST_MAIN(TestIconImageStore)
#include "tst_icon_image_store.moc"
