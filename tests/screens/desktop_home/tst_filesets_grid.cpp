// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/filesets_list/fileset_grid_rows.h"
#include "screens/desktop_home/filesets_list/filesets_grid_layout.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace kiosk;

namespace {

// sourceOf gives this role the name "fileset" in the model; later changes to an item must use the
// same number to reach the rows.
constexpr int filesetRole = Qt::UserRole + 7;

// A source list whose "fileset" role holds a name per row.
std::unique_ptr<QStandardItemModel> sourceOf(const QStringList &names)
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({{filesetRole, "fileset"}});
    for (const QString &name : names) {
        // The model takes ownership in appendRow, so the item is not deleted here.
        auto *item = new QStandardItem;
        item->setData(name, filesetRole);
        model->appendRow(item);
    }
    return model;
}

// The texts of one grid row, without padding: a short last row gives a shorter list.
QStringList cellsOf(const FilesetGridRows &rows, int row)
{
    QStringList names;
    for (const QVariant &cell : rows.data(rows.index(row), FilesetGridRows::CellsRole).toList())
        names << cell.toString();
    return names;
}

} // namespace

class TestFilesetsGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnsByWidth_data()
    {
        // The count steps up at 768, 1024 and 1664. Each limit is tested together with the width
        // just below it, so a "greater than" in place of "at least" would fail.
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 500.0 << 1;
        QTest::newRow("767") << 767.0 << 1;
        QTest::newRow("768") << 768.0 << 2;
        QTest::newRow("1000") << 1000.0 << 2;
        QTest::newRow("1023") << 1023.0 << 2;
        QTest::newRow("1024") << 1024.0 << 3;
        QTest::newRow("1663") << 1663.0 << 3;
        QTest::newRow("1664") << 1664.0 << 4;
        QTest::newRow("1700") << 1700.0 << 4;
        QTest::newRow("very wide") << 3000.0 << 4;
    }
    void columnsByWidth()
    {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(FilesetsGridGeometry::columnsFor(width), columns);
    }

    void geometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("boxX");
        QTest::addColumn<double>("cellWidth");
        // Two cards of (1000 - 24 - 16) / 2 from the left edge, 24 free at the right.
        QTest::newRow("1000") << 1000.0 << 1000.0 << 0.0 << 480.0;
        // At most 1668 wide, centred; four cards of (1668 - 24 - 3 * 16) / 4.
        QTest::newRow("1700") << 1700.0 << 1668.0 << 16.0 << 399.0;
        // Three cards with two gaps of 16: (1024 - 24 - 32) / 3 is about 322.67, so card widths
        // are not rounded to whole pixels.
        QTest::newRow("1024") << 1024.0 << 1024.0 << 0.0 << (1024.0 - 24 - 32) / 3;
    }
    void geometry()
    {
        QFETCH(double, width);
        QFETCH(double, boxWidth);
        QFETCH(double, boxX);
        QFETCH(double, cellWidth);
        const FilesetsGridGeometry g = FilesetsGridGeometry::forWidth(width);
        QCOMPARE(g.boxWidth, boxWidth);
        QCOMPARE(g.boxX, boxX);
        // The 24 kept free at the right belong to the box but not to the cards.
        QCOMPARE(g.cardsWidth, boxWidth - 24);
        QCOMPARE(g.cellWidth, cellWidth);
    }

    void fiveInThreeColumns_twoRows()
    {
        const auto source = sourceOf({"a", "b", "c", "d", "e"});
        FilesetGridRows rows;
        // Checks the model's own consistency at every signal and reports a breach as a test
        // failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setColumns(3);
        rows.setSourceModel(source.get());
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.cellCount(), 5);
        QCOMPARE(cellsOf(rows, 0), QStringList({"a", "b", "c"}));
        // The short row holds its two cards; the view fills it up with one empty cell.
        QCOMPARE(cellsOf(rows, 1), QStringList({"d", "e"}));
        // The index in the flat list of the row's first cell: row 1 times 3 columns.
        QCOMPARE(rows.data(rows.index(1), FilesetGridRows::FirstCellRole).toInt(), 3);
        QCOMPARE(rows.filesetAt(4).toString(), QStringLiteral("e"));
        // Five filesets have the indexes 0 to 4, so 5 is just past the end and gives an invalid
        // value, not a crash.
        QVERIFY(!rows.filesetAt(5).isValid());
    }

    // A second section starts on a row of its own; its first row says so.
    void sectionStart_breaksTheRow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<QStringList>>("rowCells");
        QTest::addColumn<QList<int>>("firstCells");
        QTest::addColumn<int>("sectionRow"); // -1: none
        QTest::newRow("none") << -1 << QList<QStringList>{{"a", "b", "c"}, {"d", "e"}} << QList<int>{0, 3} << -1;
        QTest::newRow("inside a row") << 2 << QList<QStringList>{{"a", "b"}, {"c", "d", "e"}} << QList<int>{0, 2} << 1;
        QTest::newRow("on a row's start") << 3 << QList<QStringList>{{"a", "b", "c"}, {"d", "e"}} << QList<int>{0, 3} << 1;
        QTest::newRow("all in the second") << 0 << QList<QStringList>{{"a", "b", "c"}, {"d", "e"}} << QList<int>{0, 3} << 0;
        QTest::newRow("past the end: none") << 5 << QList<QStringList>{{"a", "b", "c"}, {"d", "e"}} << QList<int>{0, 3} << -1;
        QTest::newRow("one in the first") << 1 << QList<QStringList>{{"a"}, {"b", "c", "d"}, {"e"}} << QList<int>{0, 1, 4} << 1;
    }
    void sectionStart_breaksTheRow()
    {
        QFETCH(int, start);
        QFETCH(QList<QStringList>, rowCells);
        QFETCH(QList<int>, firstCells);
        QFETCH(int, sectionRow);
        const auto source = sourceOf({"a", "b", "c", "d", "e"});
        FilesetGridRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setColumns(3);
        rows.setSourceModel(source.get());
        rows.setSectionStart(start);
        QCOMPARE(rows.rowCount(), int(rowCells.size()));
        for (int row = 0; row < rows.rowCount(); ++row) {
            QCOMPARE(cellsOf(rows, row), rowCells.at(row));
            QCOMPARE(rows.data(rows.index(row), FilesetGridRows::FirstCellRole).toInt(), firstCells.at(row));
            QCOMPARE(rows.data(rows.index(row), FilesetGridRows::StartsSectionRole).toBool(), row == sectionRow);
            for (int cell = 0; cell < rowCells.at(row).size(); ++cell)
                QCOMPARE(rows.rowOfCell(firstCells.at(row) + cell), row);
        }
        QCOMPARE(rows.rowOfCell(5), -1);

        // A change of a fileset in the second section changes its row only.
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        source->item(4)->setData(QStringLiteral("E"), filesetRole);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), rows.rowCount() - 1);
        QCOMPARE(cellsOf(rows, rows.rowCount() - 1).last(), QStringLiteral("E"));
        // Rows come and go with the source.
        source->removeRow(0);
        QCOMPARE(rows.cellCount(), 4);
    }

    // Rows that stay keep their delegates: nothing is reset by a change of the filesets.
    void sourceChanges_touchOnlyWhatChanged()
    {
        const auto source = sourceOf({"a", "b", "c", "d", "e", "f", "g"});
        FilesetGridRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setColumns(3);
        rows.setSourceModel(source.get());
        QCOMPARE(rows.rowCount(), 3);
        // The spies start after the setup, so the signals from setting columns and source are not
        // counted.
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);

        // One fileset changes: its row only.
        source->item(4)->setData(QStringLiteral("E"), filesetRole);
        // Item 4 lies in row 4 / 3 = 1, and the changed range starts and ends there.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(cellsOf(rows, 1), QStringList({"d", "E", "f"}));

        // Two more at the end: a new row at the end, the last old one changes.
        changed.clear();
        for (const char *name : {"h", "i", "j"}) {
            auto *item = new QStandardItem;
            item->setData(QString::fromLatin1(name), filesetRole);
            source->appendRow(item);
        }
        QCOMPARE(rows.rowCount(), 4);
        // Ten filesets in rows of three: "h" and "i" fill up row 2 beside "g", and "j" opens row
        // 3. Three appends thus insert one row.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(cellsOf(rows, 3), QStringList({"j"}));
        QVERIFY(!changed.isEmpty());
        for (const auto &signal : std::as_const(changed))
            QVERIFY(signal.at(0).toModelIndex().row() >= 2);

        // A removal near the front changes the rows from there on and drops the last.
        changed.clear();
        // Takes out "b" and "c". The eight left form a d E, f g h and i j, so each row has new
        // cells and the fourth row is no longer needed.
        source->removeRows(1, 2);
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(cellsOf(rows, 0), QStringList({"a", "d", "E"}));
        QCOMPARE(cellsOf(rows, 2), QStringList({"i", "j"}));
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
        QCOMPARE(reset.size(), 0);

        // A new column count lays the grid out anew.
        rows.setColumns(4);
        // Every cell may land in another row, so a reset is right here: eight filesets in four
        // columns make two full rows.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(cellsOf(rows, 1), QStringList({"g", "h", "i", "j"}));
    }

    void sourceReset_andGone()
    {
        auto source = sourceOf({"a", "b"});
        FilesetGridRows rows;
        rows.setColumns(2);
        rows.setSourceModel(source.get());
        QCOMPARE(rows.rowCount(), 1);
        // The source empties by a reset, not by row removals, and the rows have to follow that as
        // well.
        source->clear();
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.cellCount(), 0);
        // The source is destroyed while the rows still refer to it. They must let go of it and be
        // empty, not keep a dangling pointer.
        source.reset();
        QVERIFY(!rows.sourceModel());
        QCOMPARE(rows.rowCount(), 0);
    }
};

// Models and arithmetic need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestFilesetsGrid)
#include "tst_filesets_grid.moc"
