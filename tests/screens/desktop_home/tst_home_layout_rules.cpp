// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_banner.h"
#include "screens/desktop_home/home_split_controller.h"

#include <QtTest>

using namespace kiosk;

namespace {

// A sequence of steps on the split: a window width ("w1280") or a drag of the divider to a
// sidebar width ("d600").
using Steps = QStringList;

// The first letter picks the call and the rest is the number. Anything that does not start with
// "w" counts as a drag, and text that is no number becomes 0.
void run(HomeSplitController &split, const Steps &steps)
{
    for (const QString &step : steps) {
        const double value = step.mid(1).toDouble();
        if (step.startsWith(u'w'))
            split.layout(value);
        else
            split.dragSidebarTo(value);
    }
}

} // namespace

class TestHomeLayoutRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitSizes_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<double>("sidebar");
        QTest::addColumn<double>("list");
        QTest::addColumn<double>("listMinimum");

        // First layout: sidebar 256, the list takes the rest (its own size is half the window).
        QTest::newRow("first layout") << Steps{"w1280"} << 256.0 << 1022.0 << 640.0;
        // A repeated layout at the same width must not reset the dragged sidebar to 256; the list
        // keeps 1280 - 2 - 400 = 878.
        QTest::newRow("same width again changes nothing") << Steps{"w1280", "d400", "w1280"} << 400.0 << 878.0 << 640.0;
        // 1.5 times wider: both areas grow by the factor, the minimum is half the new width.
        QTest::newRow("window 1.5 times wider") << Steps{"w1000", "d300", "w1500"} << 450.0 << 1048.0 << 750.0;
        // The factor is 1500 / 2000 = 0.75, so the sidebar goes from 600 to 450.
        QTest::newRow("window narrower keeps the proportion") << Steps{"w2000", "d600", "w1500"} << 450.0 << 1048.0 << 750.0;
        // The list never gets narrower than half the window.
        QTest::newRow("divider dragged past half the window") << Steps{"w1280", "d1000"} << 638.0 << 640.0 << 640.0;
        QTest::newRow("divider dragged below the sidebar minimum") << Steps{"w1280", "d100"} << 256.0 << 1022.0 << 640.0;
        QTest::newRow("smallest window") << Steps{"w1024"} << 256.0 << 766.0 << 512.0;
    }

    void splitSizes()
    {
        QFETCH(Steps, steps);
        QFETCH(double, sidebar);
        QFETCH(double, list);
        QFETCH(double, listMinimum);

        HomeSplitController split;
        QVERIFY(!split.exists());
        run(split, steps);
        QVERIFY(split.exists());
        QCOMPARE(split.sidebarWidth(), sidebar);
        QCOMPARE(split.listWidth(), list);
        QCOMPARE(split.listMinimum(), listMinimum);
        // The three parts must fill the window exactly, with no gap left by scaling or clamping.
        QCOMPARE(split.sidebarWidth() + HomeSplitController::dividerThickness + split.listWidth(),
                 *split.lastWindowWidth());
    }

    // Stored sizes differ from shown widths: 698 * 1.5 = 1047, yet the table above expects a list
    // width of 1048. The divider does not scale, so the list takes the spare 1.
    void bothAreasGrowByTheWindowsFactor()
    {
        HomeSplitController split;
        run(split, {"w1000", "d300"});
        QCOMPARE(split.listSize(), 698.0);
        split.layout(1500);
        QCOMPARE(split.sidebarSize(), 300 * 1.5);
        QCOMPARE(split.listSize(), 698 * 1.5);
        QCOMPARE(split.listMinimum(), 750.0);
    }

    void banner_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("enrolled"); // -1: no controller state; 0/1: enrolled false/true
        QTest::addColumn<int>("banner");   // -1: none
        QTest::addColumn<bool>("linkHasFailed");

        const int connected = int(ConnectionStatus::connected);
        const int notConnected = int(ConnectionStatus::notConnected);
        const int toTessd = int(ConnectionStatus::notConnectedToTESSD);
        QTest::newRow("both links up, enrolled") << connected << 1 << -1 << true;
        QTest::newRow("links up, not enrolled") << connected << 0 << notConnected << true;
        QTest::newRow("daemon without server link") << notConnected << 1 << notConnected << true;
        QTest::newRow("no state yet, the link failed") << notConnected << -1 << notConnected << true;
        QTest::newRow("kiosk link to daemon down") << toTessd << 1 << toTessd << true;
        QTest::newRow("kiosk link down, not enrolled: the server message") << toTessd << 0 << notConnected << true;
        QTest::newRow("no state yet, link not failed yet: loading, no banner") << notConnected << -1 << -1 << false;
        QTest::newRow("state without server link before any failure") << notConnected << 1 << notConnected << false;
    }

    void banner()
    {
        QFETCH(int, status);
        QFETCH(int, enrolled);
        QFETCH(int, banner);
        QFETCH(bool, linkHasFailed);

        std::optional<ControllerState> state;
        if (enrolled >= 0) {
            state.emplace();
            state->enrolled = enrolled == 1;
        }
        const std::optional<ConnectionStatus> shown = homeBannerStatus(ConnectionStatus(status), state, linkHasFailed);
        QCOMPARE(shown ? int(*shown) : -1, banner);
    }
};

QTEST_GUILESS_MAIN(TestHomeLayoutRules)
#include "tst_home_layout_rules.moc"
