// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "support/qml_scene.h"
#include "widgets/column_grid/column_grid_rows.h"

#include <QtTest>

using namespace kiosk;
using test::QmlScene;

// The layout components: ColumnGrid's rows and MultiScrollbar's scrollbars and track strips.
class TestGridAndScrollbars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void columnGridRows_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // The cell indexes expected in the last row, counted from 0 across the whole grid.
        QTest::addColumn<QList<int>>("lastRow");
        QTest::addColumn<int>("emptyInLastRow");
        // The rows are {0, 1}, {2, 3} and {4}, which leaves one place empty in the third.
        QTest::newRow("5 cells, 2 columns") << 5 << 2 << 3 << QList<int>{4} << 1;
        QTest::newRow("full rows") << 6 << 3 << 2 << QList<int>{3, 4, 5} << 0;
        QTest::newRow("fewer cells than columns") << 2 << 4 << 1 << QList<int>{0, 1} << 2;
        QTest::newRow("one column") << 3 << 1 << 3 << QList<int>{2} << 0;
        // With 0 rows the test asks for row -1, which must give no cells and no empty places.
        QTest::newRow("no cells") << 0 << 3 << 0 << QList<int>{} << 0;
        // A column count of 0 would otherwise be a division by zero; treated as 1, two cells make
        // two rows.
        QTest::newRow("columns below 1 count as 1") << 2 << 0 << 2 << QList<int>{1} << 0;
    }
    void columnGridRows()
    {
        QFETCH(int, cells);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, lastRow);
        QFETCH(int, emptyInLastRow);
        QCOMPARE(ColumnGridRows::rows(cells, columns), rows);
        QCOMPARE(ColumnGridRows::cells(rows - 1, cells, columns), lastRow);
        QCOMPARE(ColumnGridRows::emptyCells(rows - 1, cells, columns), emptyInLastRow);
        // Every cell in exactly one row, in order.
        QList<int> all;
        // Joining the rows must give 0, 1, 2 and so on; a gap, a repeat or a swap would show up in
        // the comparison below.
        for (int row = 0; row < rows; ++row)
            all += ColumnGridRows::cells(row, cells, columns);
        QCOMPARE(all.size(), cells);
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i), i);
        // The row just past the end is empty rather than an error.
        QVERIFY(ColumnGridRows::cells(rows, cells, columns).isEmpty());
    }

    void columnGridPlacesCellsInRows()
    {
        QmlScene scene;
        // Cell 0 is 30 high and the others 60, so the first row is the one where equal heights
        // make a difference.
        QQuickItem *root = scene.load(QStringLiteral(R"(
ColumnGrid {
    width: 420
    count: 5; columns: 2
    expandCells: true; equalHeightRows: true
    rowSpacing: 10; columnSpacing: 20
    cell: Component {
        Rectangle {
            required property int modelData
            objectName: "cell" + modelData
            implicitWidth: 50
            implicitHeight: modelData === 0 ? 30 : 60
        }
    }
})"));
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(root->property("rowCount").toInt(), 3);
        QQuickItem *first = scene.find(QStringLiteral("cell0"));
        QQuickItem *second = scene.find(QStringLiteral("cell1"));
        QQuickItem *last = scene.find(QStringLiteral("cell4"));
        QVERIFY(first && second && last);
        // Equal shares of 420 less one gap of 20; the short cell is as high as its row.
        QCOMPARE(first->width(), 200.0);
        // The second column starts after one cell and one gap: 200 + 20.
        QCOMPARE(second->x(), 220.0);
        QCOMPARE(first->height(), 60.0);
        // Alone in its row, the last cell still keeps one column's share and does not stretch over
        // the empty place.
        QCOMPARE(last->width(), 200.0);
        // Two rows and two gaps lie above it: 2 * (60 + 10).
        QCOMPARE(last->mapToItem(root, QPointF()).y(), 140.0);
        // Three rows of 60 and the two gaps of 10 between them.
        QCOMPARE(root->height(), 200.0);

        // Without equal heights each cell keeps its own.
        root->setProperty("equalHeightRows", false);
        QCOMPARE(first->height(), 30.0);
    }

    // Scrolling one way shows that way's track strip only; it goes 600 ms (here 500 ms) after
    // the scrolling stopped. Hovering the thumb darkens it.
    void multiScrollbarTracks()
    {
        QmlScene scene;
        // The content is larger than the view both ways, so both directions can scroll.
        QQuickItem *root = scene.load(QStringLiteral(R"(
MultiScrollbar {
    width: 200; height: 150
    Rectangle { width: 600; height: 900; color: "#E2DDDD" }
    Component.onCompleted: { verticalScrollbar.timers.delay = 500; horizontalScrollbar.timers.delay = 500 }
})"));
        QVERIFY2(root, qPrintable(scene.errors()));
        auto *flickable = root->property("flickable").value<QQuickItem *>();
        auto *verticalState = root->property("verticalState").value<QObject *>();
        auto *horizontalState = root->property("horizontalState").value<QObject *>();
        auto *verticalBar = root->property("verticalScrollbar").value<QQuickItem *>();
        QQuickItem *verticalTrack = scene.find(QStringLiteral("verticalTrack"));
        QQuickItem *horizontalTrack = scene.find(QStringLiteral("horizontalTrack"));
        QVERIFY(flickable && verticalState && horizontalState && verticalBar && verticalTrack && horizontalTrack);
        // The size is the visible share of the content; below 1 there is something to scroll.
        QVERIFY(verticalBar->property("size").toReal() < 1.0);
        QCOMPARE(verticalTrack->width(), 12.0);
        QCOMPARE(verticalTrack->opacity(), 0.0);

        // Moving the content from code counts as scrolling, so no wheel or touch events are
        // needed.
        flickable->setProperty("contentY", 100);
        QVERIFY(verticalState->property("isScrolling").toBool());
        QVERIFY(!horizontalState->property("active").toBool());
        QTRY_COMPARE(verticalTrack->opacity(), 1.0);
        QCOMPARE(horizontalTrack->opacity(), 0.0);
        QQuickItem *thumb = verticalBar->property("contentItem").value<QQuickItem *>();
        QTRY_COMPARE(thumb->opacity(), 1.0);
        // Alpha as a whole percentage, which avoids comparing fractions: 10 at rest, 50 under the
        // pointer further down.
        QCOMPARE(qRound(thumb->property("color").value<QColor>().alphaF() * 100), 10);
        // Drawn above the white track, not hidden under it.
        const QPointF centre = thumb->mapToScene(QPointF(thumb->width() / 2, thumb->height() / 2));
        // White has a lightness of 255, so a value below 250 at the thumb's centre shows that its
        // faint tint is really painted.
        QVERIFY(scene.view().grabWindow().pixelColor(centre.toPoint()).lightness() < 250);
        // The vertical flag has to run out before the horizontal scroll starts, or the check that
        // the vertical state is inactive would fail.
        QTRY_VERIFY(!verticalState->property("isScrolling").toBool());
        QTRY_COMPARE(verticalTrack->opacity(), 0.0);

        flickable->setProperty("contentX", 50);
        QVERIFY(horizontalState->property("isScrolling").toBool());
        QVERIFY(!verticalState->property("active").toBool());

        // The pointer over the vertical thumb.
        const QPointF over = verticalBar->mapToScene(QPointF(verticalBar->width() / 2, thumb->y() + thumb->height() / 2));
        QTest::mouseMove(&scene.view(), over.toPoint());
        QTRY_VERIFY(verticalState->property("isHovering").toBool());
        QCOMPARE(qRound(thumb->property("color").value<QColor>().alphaF() * 100), 50);
        QTest::mouseMove(&scene.view(), QPoint(20, 20));
        // The hover flag lingers after the pointer has left, so this has to poll.
        QTRY_VERIFY(!verticalState->property("isHovering").toBool());
    }

    // The pointer comes from the content onto the bar and stays there: the bar stays hovered
    // (leaving the content for the bar is no leave of the scroll area).
    void hoverStaysWhileThePointerIsOnTheBar()
    {
        QmlScene scene;
        QQuickItem *root = scene.load(QStringLiteral(R"(
MultiScrollbar {
    width: 200; height: 150
    Rectangle { width: 600; height: 900; color: "#E2DDDD" }
    Component.onCompleted: verticalScrollbar.timers.delay = 100
})"));
        QVERIFY2(root, qPrintable(scene.errors()));
        auto *verticalState = root->property("verticalState").value<QObject *>();
        auto *verticalBar = root->property("verticalScrollbar").value<QQuickItem *>();
        QVERIFY(verticalState && verticalBar);
        QTest::mouseMove(&scene.view(), QPoint(20, 20));
        const QPoint onBar = verticalBar->mapToScene(QPointF(verticalBar->width() / 2, 20)).toPoint();
        QTest::mouseMove(&scene.view(), onBar);
        QTRY_VERIFY(verticalState->property("isHovering").toBool());
        QTest::qWait(400);
        QVERIFY(verticalState->property("isHovering").toBool());
        QTest::mouseMove(&scene.view(), onBar + QPoint(0, 30));
        QTest::qWait(400);
        QVERIFY(verticalState->property("isHovering").toBool());
        // Back on the content: the hover ends after the delay.
        QTest::mouseMove(&scene.view(), QPoint(20, 20));
        QTRY_VERIFY(!verticalState->property("isHovering").toBool());
    }
};

// The scenes need a window, hence the full GUI application.
QTEST_MAIN(TestGridAndScrollbars)
#include "tst_grid_and_scrollbars.moc"
