// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The home screen opening the links handed to the kiosk: a fileset's details by its stable
// fileset id, a category, the information screen; a link that came before the first
// catalog waits for it; targets not in the catalog open nothing.

#include "screens/desktop_home/home_state_fixture.h"
#include "support/log_capture.h"
#include "ui/deep_link_queue.h"
#include "ui/snack_bar/snack_bar_queue.h"

using namespace kiosk;
using namespace kiosk::test;

namespace {

KioskFileset record(qint64 filesetId, qint64 revisionId)
{
    KioskFileset fileset;
    fileset.filesetId = filesetId;
    fileset.filesetRevisionId = revisionId;
    return fileset;
}

} // namespace

class TestHomeDeepLinks : public QObject, HomeStateFixture {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setUpFixture();
        SnackBarQueue::instance()->clear();
        // Fileset 7 is now in its revision 72 (the catalog names revisions).
        ControllerState state = FakeServerApi::stateWith(true, true);
        state.fileset = {record(7, 72), record(8, 80)};
        api->setControllerState(state);
        api->setFilesets({makeFileset(72, QStringLiteral("Editor"), FilesetType::app, FilesetStatus::notInstalled, 10),
                          makeFileset(80, QStringLiteral("Browser"), FilesetType::app, FilesetStatus::notInstalled, 20)});
        api->setCategories({makeCategory(10, QStringLiteral("Tools")), makeCategory(20, QStringLiteral("Web"))});
    }
    void cleanup()
    {
        SnackBarQueue::instance()->clear();
        tearDownFixture();
    }

    void linksOpenTheirTargets()
    {
        DeepLinkQueue links;
        DesktopHomeScreenState &home = startScreen();
        home.setDeepLinkQueue(&links);
        QVERIFY(waitForFetches(1));

        QVERIFY(links.deliver(QStringLiteral("tessaro-kiosk://fileset/7")));
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("filesetRevisionId")).toLongLong(), 72);
        QVERIFY(!links.hasPending());

        // A category: back on the home screen (the details page goes), only its filesets.
        QVERIFY(links.deliver(QStringLiteral("tessaro-kiosk://category/20")));
        QTRY_COMPARE(navigator->depth(), 1);
        QTRY_COMPARE(shownTitles(home), QStringList{QStringLiteral("Browser")});

        QVERIFY(links.deliver(QStringLiteral("tessaro-kiosk://information")));
        QCOMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRoute()->source(), DesktopHomeScreenState::informationPageUrl());
    }

    void linkBeforeTheFirstCatalogWaitsForIt()
    {
        DeepLinkQueue links;
        QVERIFY(links.deliver(QStringLiteral("tessaro-kiosk://fileset/8")));
        api->setControllerState(std::nullopt);
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setRoute(navigator->homeRoute());
        state->setDeepLinkQueue(&links);
        state->initState();
        QCOMPARE(navigator->depth(), 1);
        QVERIFY(links.hasPending());

        ControllerState controller = FakeServerApi::stateWith(true, true);
        controller.fileset = {record(8, 80)};
        api->setControllerState(controller);
        state->onFirstFrame();
        QTRY_COMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentRoute()->properties().value(QStringLiteral("filesetRevisionId")).toLongLong(), 80);
    }

    void targetsNotInTheCatalogOpenNothing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("message");
        // 72 is a revision id, not a fileset id.
        QTest::newRow("unknown fileset") << "tessaro-kiosk://fileset/72"
                                         << "Link \"tessaro-kiosk://fileset/72\" not opened: no such fileset in the catalog" << true;
        QTest::newRow("unknown category") << "tessaro-kiosk://category/11"
                                          << "Link \"tessaro-kiosk://category/11\" not opened: no such category in the catalog" << false;
    }
    void targetsNotInTheCatalogOpenNothing()
    {
        QFETCH(QString, link);
        QFETCH(QString, warning);
        QFETCH(bool, message);
        DeepLinkQueue links;
        DesktopHomeScreenState &home = startScreen();
        home.setDeepLinkQueue(&links);
        QVERIFY(waitForFetches(1));
        LogCapture log;
        QVERIFY(links.deliver(link));
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(log.messages(LogLevel::Warning), QStringList{u"[Desktop Home Screen] " + warning});
        QCOMPARE(SnackBarQueue::instance()->text(),
                 message ? QStringLiteral("This item is not available on this device.") : QString());
        QCOMPARE(shownTitles(home).size(), 2); // no filter was set
    }

    void lockedDeviceOpensNothing()
    {
        DeepLinkQueue links;
        ControllerState locked = FakeServerApi::stateWith(true, true);
        locked.fileset = {record(7, 72)};
        locked.trackingState = TrackingState::missing;
        api->setControllerState(locked);
        DesktopHomeScreenState &home = startScreen();
        home.setDeepLinkQueue(&links);
        QVERIFY(waitForFetches(1));
        const int depth = navigator->depth(); // the device notice
        LogCapture log;
        links.deliver(QStringLiteral("tessaro-kiosk://fileset/7"));
        QCOMPARE(navigator->depth(), depth);
        QCOMPARE(log.messages(LogLevel::Warning).size(), 1);
    }
};

QTEST_MAIN(TestHomeDeepLinks)
#include "tst_home_deep_links.moc"
