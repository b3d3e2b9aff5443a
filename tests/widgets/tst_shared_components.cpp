// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "services/service_registry.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "ui/images/icon_image_store.h"

#include <QAccessible>
#include <QBuffer>
#include <QImageWriter>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using test::QmlScene;

namespace {

// Encodes a single-colour picture as PNG in memory, so that a test can tell two pictures apart
// without needing image files.
QByteArray pngOf(QColor color, QSize size = QSize(8, 8))
{
    // A new QImage has uninitialised pixels, so the fill has to come before the save.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, which therefore holds the whole PNG once save
    // returns.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The shared view components as the screens use them, loaded offscreen.
class TestSharedComponents : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    // Is given only a raw pointer to api. Being declared after it, the registry is also destroyed
    // before it.
    std::unique_ptr<ServiceRegistry> registry;

private Q_SLOTS:
    // QtTest calls this before each test function and before each data row, so a connection state
    // set by one row does not reach the next.
    void init()
    {
        // The language lives in a singleton and noConnectionMessage leaves it at German, so
        // English is set again each time.
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
    }
    void cleanup()
    {
        // The registry goes first because it was given a plain pointer to the object that api
        // owns.
        registry.reset();
        api.reset();
    }

    // At a width of 120 the first text fits and the second needs more than the two lines allowed,
    // which gives one row for each outcome.
    void overflowingTextShowsATooltipOnlyWhenCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << QStringLiteral("Short title") << false;
        QTest::newRow("long") << QStringLiteral("A very long title that needs far more than two lines of a narrow box to be shown whole")
                              << true;
    }
    // The text is set after loading, so this also checks that truncation, height and tooltip
    // follow a later change of text. The cut column drives both the truncated flag and the state
    // of the tooltip wrapper.
    void overflowingTextShowsATooltipOnlyWhenCut()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("OverflowingText { width: 120; maximumLineCount: 2; limitHeight: true }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        root->setProperty("text", text);
        QCOMPARE(root->property("truncated").toBool(), cut);
        const qreal line = root->property("lineHeight").toReal();
        QVERIFY(line > 0);
        // Two lines are the ceiling. The extra half pixel absorbs rounding: a line height of 17.5
        // would allow up to 35.5.
        QVERIFY(root->height() <= 2 * line + 0.5);
        auto *tooltip = root->findChild<QQuickItem *>(QString(), Qt::FindDirectChildrenOnly);
        Q_UNUSED(tooltip);
        QObject *wrapper = nullptr;
        // The tooltip wrapper is recognised by having a message property, as property() gives an
        // invalid QVariant for a name the item lacks. If several children had one, the last would
        // be taken.
        for (QQuickItem *child : root->childItems()) {
            if (child->property("message").isValid())
                wrapper = child;
        }
        QVERIFY(wrapper);
        // The wrapper is switched off for a text that fits, yet it carries the full text in both
        // rows.
        QCOMPARE(wrapper->property("enabled").toBool(), cut);
        QCOMPARE(wrapper->property("message").toString(), text);
        // Hovering opens the tooltip only for a cut text.
        wrapper->setProperty("delay", 0);
        // The delay is set to 0 before the pointer moves, so the tooltip has no waiting time of
        // its own. Opening may still take some turns of the event loop, which is why the cut row
        // polls.
        QTest::mouseMove(&scene.view(), QPoint(10, 5));
        if (cut)
            QTRY_VERIFY(wrapper->property("shown").toBool());
        else
            QVERIFY(!wrapper->property("shown").toBool());
    }

    // Without limitHeight the item reserves room for maximumLineCount lines whatever the text
    // needs, here 3 line heights for one line. With limitHeight it shrinks to the lines in use,
    // here 1.
    void overflowingTextHeightWithoutLimit()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("OverflowingText { width: 300; maximumLineCount: 3; text: \"One line\" }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(root->height(), 3 * root->property("lineHeight").toReal());
        root->setProperty("limitHeight", true);
        QCOMPARE(root->height(), root->property("lineHeight").toReal());
    }

    // Covers the two ways of drawing the border. With a side list each side is an item of its own,
    // the corners are square and the background has no outline; without one the background draws a
    // rounded outline and the side items are hidden.
    void borderedBoxSides()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "BorderedBox { width: 100; height: 40; sides: [BorderedBox.Bottom]; borderWidth: 2 }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(root->property("radius").toReal(), 0.0);
        QVERIFY(scene.find(QStringLiteral("borderBottom"))->isVisible());
        // The side's name doubles as the failure message, so a failing run tells which of the
        // three was visible.
        for (const char *side : {"borderTop", "borderRight", "borderLeft"})
            QVERIFY2(!scene.find(QString::fromLatin1(side))->isVisible(), side);
        QCOMPARE(scene.find(QStringLiteral("borderBottom"))->height(), 2.0);
        // border is a grouped property, so it is read as an object first and its width is taken
        // from that object.
        QCOMPARE(scene.find(QStringLiteral("borderedBoxBackground"))->property("border").value<QObject *>()->property("width").toReal(), 0.0);

        // No side list: one rounded outline in the tertiary colour; primaryBorder takes the
        // primary colour at 20 %; a given colour wins.
        root->setProperty("sides", QVariant());
        // The radius goes from 0 to 8 on the loaded item, so it must be bound to the side list and
        // not just set once at creation.
        QCOMPARE(root->property("radius").toReal(), 8.0);
        QVERIFY(!scene.find(QStringLiteral("borderBottom"))->isVisible());
        QCOMPARE(root->property("lineColor").value<QColor>(), QColor::fromRgba(0xFFE2DDDD));
        root->setProperty("primaryBorder", true);
        const QColor primary = root->property("lineColor").value<QColor>();
        // rgb() leaves the opacity out and reports the colour as opaque, so this compares the hue
        // only. The next line checks the opacity.
        QCOMPARE(primary.rgb(), QColor::fromRgba(0xFF0465DA).rgb());
        // Alpha is stored as an integer, so it is compared as a rounded percentage: a value near
        // 0.2 gives 20.
        QCOMPARE(qRound(primary.alphaF() * 100), 20);
        // primaryBorder is still true here, which is what shows that an explicit colour takes
        // precedence over it.
        root->setProperty("borderColor", QColor(Qt::red));
        QCOMPARE(root->property("lineColor").value<QColor>(), QColor(Qt::red));
    }

    // Gives the kind of picture expected for each address. An empty address, another scheme and an
    // upper-case scheme all end at the asset, so the scheme test is case-sensitive. The accepted
    // address points to the local machine, so the row does not depend on an outside network.
    void networkImageFallsBack_data()
    {
        QTest::addColumn<QString>("webAddress");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << QString() << QStringLiteral("asset");
        QTest::newRow("not a web address") << QStringLiteral("ftp://example.org/a.png") << QStringLiteral("asset");
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTP://example.org/a.png") << QStringLiteral("asset");
        QTest::newRow("web address") << QStringLiteral("http://127.0.0.1:9/none.png") << QStringLiteral("placeholder");
    }
    void networkImageFallsBack()
    {
        QFETCH(QString, webAddress);
        QFETCH(QString, shown);
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("CustomNetworkImage { size: 32 }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        root->setProperty("webAddress", webAddress);
        QCOMPARE(root->property("shown").toString(), shown);
        QCOMPARE(root->width(), 32.0);
        if (shown == u"asset") {
            QQuickItem *asset = scene.find(QStringLiteral("filesetAsset"));
            QVERIFY(asset->isVisible());
            QCOMPARE(asset->property("source").toUrl(), QUrl(QStringLiteral("qrc:/assets/icons/fileset.svg")));
            // Polls because loading may finish later. Reaching Ready shows that the resource
            // exists and can be decoded, which the comparison of the URL alone would not.
            QTRY_COMPARE(asset->property("status").toInt(), 1); // Image.Ready
        } else {
            QQuickItem *placeholder = scene.find(QStringLiteral("placeholderImage"));
            QVERIFY(placeholder->isVisible());
            QCOMPARE(placeholder->property("source").toUrl(), QUrl(QStringLiteral("qrc:/assets/images/app_icon.jpg")));
            QTRY_COMPARE(placeholder->property("status").toInt(), 1);
        }
    }

    // Follows one item through two sources, first red and then blue, to show that a change of
    // picture leaves no gap.
    void networkImageShowsBytesAndKeepsTheOldOneWhileTheNextLoads()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("CustomNetworkImage { size: 32 }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        // The store takes the PNG bytes and returns a source string. That string is what
        // imageSource expects and what the image items later report as their source.
        const QString red = IconImageStore::shared().sourceFor(pngOf(Qt::red));
        const QString blue = IconImageStore::shared().sourceFor(pngOf(Qt::blue));
        root->setProperty("imageSource", red);
        QCOMPARE(root->property("shown").toString(), QStringLiteral("bytes"));
        QTRY_COMPARE(root->property("bytesShowing").toInt(), 0);
        // Finds the picture on screen by looking for a child that is both visible and loaded
        // (status 1). While no child qualifies it returns a null string, so the polling
        // comparisons simply go on.
        auto shownImage = [&] {
            for (QQuickItem *child : root->childItems()) {
                if (child->isVisible() && child->property("status").toInt() == 1)
                    return child->property("source").toString();
            }
            return QString();
        };
        QTRY_COMPARE(shownImage(), red);
        // The check after this change does not poll, so it sees the item before the test goes back
        // to the event loop.
        root->setProperty("imageSource", blue);
        // The red one stays until the blue one is there.
        QCOMPARE(shownImage(), red);
        QTRY_COMPARE(shownImage(), blue);
    }

    // The hint's advice concerns the server, and in all three rows its visibility equals the
    // socket column. With the daemon link down (state connected, socket not) it stays hidden.
    void failedToLoadData_data()
    {
        QTest::addColumn<bool>("stateConnected");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("hint");
        QTest::newRow("daemon link down") << true << false << false;
        QTest::newRow("server link down") << false << true << true;
        QTest::newRow("connected") << true << true << true;
    }
    void failedToLoadData()
    {
        QFETCH(bool, stateConnected);
        QFETCH(bool, socket);
        QFETCH(bool, hint);
        // The state is in place before the scene loads, so the component's starting values are
        // tested here and its reaction to a change further down.
        api->setControllerState(FakeServerApi::stateWith(stateConnected, true));
        api->setSocketConnected(socket);
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("FailedToLoadData { width: 600; height: 400 }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(scene.find(QStringLiteral("failedToLoadDataTitle"))->property("text").toString(),
                 QStringLiteral("Failed to load data"));
        QQuickItem *hintText = scene.find(QStringLiteral("failedToLoadDataHint"));
        QCOMPARE(hintText->isVisible(), hint);
        // The text is compared in every row, including the one with a hidden hint: only visibility
        // depends on the connection.
        QCOMPARE(hintText->property("text").toString(),
                 QStringLiteral("Connection to the server failed.\nPlease check your internet connection or contact your admin."));
        // The status is followed: the link coming back shows the hint.
        if (!hint) {
            api->setSocketConnected(true);
            // The flag is changed before the update goes out, so code that reacts to the update
            // already reads the new state.
            api->sendUpdate(ServerUpdate::appList);
            QTRY_VERIFY(hintText->isVisible());
        }
    }

    // Without a status the component reports the lost server connection; the steps below switch to
    // the client message and then to another language on the same item.
    void noConnectionMessage()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral("NoConnectionMessage { width: 500 }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(root->property("text").toString(),
                 QStringLiteral("Connection to the server failed. Please check your internet connection or contact your admin."));
        root->setProperty("status", 2); // NotConnectedToTessd
        QCOMPARE(root->property("text").toString(), QStringLiteral("Connection to the client failed. Please contact your admin."));
        // The accessible name must follow the text, or a screen reader would go on announcing the
        // first message.
        QCOMPARE(QmlScene::accessibleName(root), root->property("text").toString());
        // The component is not reloaded and its status is still 2, so the German form of the
        // client message has to appear through the live binding.
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        QCOMPARE(root->property("text").toString(),
                 QStringLiteral("Die Verbindung zum Klienten ist fehlgeschlagen. Bitte kontaktieren Sie Ihren Administrator."));
    }

    // Smoke test rows: each snippet only has to load and end up with some width.
    void componentsLoad_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::newRow("ElevatedBox") << QStringLiteral("ElevatedBox { Label { text: \"x\" } }");
        // The wrapper sits in a sized Item, which is the root here and so the item whose width is
        // checked.
        QTest::newRow("TooltipWrapper") << QStringLiteral("Item { width: 20; height: 20; TooltipWrapper { message: \"m\" } }");
        QTest::newRow("ShimmerWrapper") << QStringLiteral("ShimmerWrapper { LoadingContainer { width: 100; height: 20 } }");
        QTest::newRow("YellowErrorMessage") << QStringLiteral("YellowErrorMessage { text: \"t\" }");
        QTest::newRow("MultiScrollbar") << QStringLiteral("MultiScrollbar { width: 100; height: 100; contentWidth: 300; contentHeight: 300 }");
    }
    void componentsLoad()
    {
        QFETCH(QString, qml);
        QmlScene scene;
        QQuickItem *root = scene.load(qml);
        QVERIFY2(root, qPrintable(scene.errors()));
        // Some snippets set a width and others leave it to their content, so either kind counts.
        // Zero for both would mean a component that loads but takes no room.
        QVERIFY(root->implicitWidth() > 0 || root->width() > 0);
    }

    // A screen reader tells the tooltip's message with the item it belongs to.
    void tooltipIsTheItemsDescription()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "Image { width: 24; height: 24; Accessible.role: Accessible.Graphic; Accessible.name: \"Restart\"\n"
            "        TooltipWrapper { message: \"Restart required\" } }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        // The interface is asked of the Image and not of the wrapper inside it, since that is the
        // item a screen reader lands on. Qt keeps ownership of the returned interface.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(root);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Restart required"));
    }

    void elevatedBoxPaddingAndBounds()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "ElevatedBox { maximumWidth: 100; Item { implicitWidth: 300; implicitHeight: 20 } }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        // The child is 20 high, so 52 leaves 32 for the vertical padding.
        QCOMPARE(root->implicitHeight(), 52.0);
        // The child alone would need 300, so the limit of 100 decides the width.
        QCOMPARE(root->implicitWidth(), 100.0);
    }

    void shimmerReachesItsPlaceholders()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(
            "ShimmerWrapper { width: 300; height: 40; Column { LoadingContainer { objectName: \"box\"; width: 300; height: 20 } } }"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *box = scene.find(QStringLiteral("box"));
        // The box sits inside a Column, so the wrapper is not its direct parent. The property must
        // still lead to the wrapper through that extra level.
        QCOMPARE(box->property("shimmer").value<QQuickItem *>(), root);
        // The band moves across it.
        const qreal before = box->property("bandCentre").toReal();
        // Only a change counts, not its size or direction; a band that stands still makes the
        // polling time out.
        QTRY_VERIFY(box->property("bandCentre").toReal() != before);
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestSharedComponents)
#include "tst_shared_components.moc"
