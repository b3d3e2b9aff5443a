// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/server_api_exception.h"
#include "models/fileset_list_model.h"
#include "support/log_capture.h"
#include "support/task_observer.h"
#include "support/tessd_json.h"
#include "support/tessd_link_fixture.h"

using namespace kiosk;
using namespace kiosk::test;

namespace {

QByteArray stateOf(const QList<QByteArray> &filesets, bool connected = true)
{
    StateFlags flags;
    flags.connected = connected;
    return controllerStateEnvelope(filesets, flags);
}

QList<FilesetModel> models(TessdServerApi &api)
{
    const auto list = observe(api.getFilesetsList({}));
    if (!QTest::qWaitFor([&] { return list->finished; }) || !list->value)
        return {};
    return *list->value;
}

// Revision id and title of every fileset the list query yields, in its order.
QStringList listed(TessdServerApi &api)
{
    const auto list = observe(api.getFilesetsList({}));
    if (!QTest::qWaitFor([&] { return list->finished; }) || !list->value)
        return {QStringLiteral("<no list>")};
    QStringList out;
    for (const FilesetModel &model : *list->value)
        out.append(QString::number(model.filesetRevisionId) + u' ' + model.title);
    return out;
}

enum class Expected { nothing, locked, missing };

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestTessdState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filesetMap_followsConnectedAndDisconnectedStates();
    void sameRevisionTwice_laterWins();
    void entries_ownTheirIcons();
    void unchangedFilesets_keepTheirViewModels();
    void deviceCheck_data();
    void deviceCheck();
    void lockClears_withTheNextUnlockedState();
    void secretsNeverReachTheLog();
    void licenseAssociated_sendsTheInstallAgain();
    void stateWhileDaemonOffline_undoesPendingRequests();
    void downloadProgress_followsEachState();
};

void TestTessdState::filesetMap_followsConnectedAndDisconnectedStates()
{
    TessdLink link;
    link->init();
    QTRY_VERIFY(link->socketConnected());

    link.daemon.send(stateOf({filesetJson(1, QStringLiteral("One")), filesetJson(2, QStringLiteral("Two")),
                              filesetJson(3, QStringLiteral("Three"))}));
    QTRY_COMPARE(listed(*link), (QStringList{"1 One", "2 Two", "3 Three"}));

    // Without its server link the daemon may send a partial list: entries are only added or
    // replaced, and a replaced one keeps its place.
    link.daemon.send(stateOf({filesetJson(2, QStringLiteral("Two, updated"))}, false));
    QTRY_COMPARE(listed(*link), (QStringList{"1 One", "2 Two, updated", "3 Three"}));
    QCOMPARE(link->connectionStatus(), ConnectionStatus::notConnected);

    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"))}));
    QTRY_COMPARE(listed(*link), QStringList{"4 Four"});
    QCOMPARE(link->connectionStatus(), ConnectionStatus::connected);
}

void TestTessdState::sameRevisionTwice_laterWins()
{
    TessdLink link;
    link->init();
    QTRY_VERIFY(link->socketConnected());
    link.daemon.send(stateOf({filesetJson(5, QStringLiteral("first"), QStringLiteral("NOT_INSTALLED")),
                              filesetJson(6, QStringLiteral("other")),
                              filesetJson(5, QStringLiteral("second"), QStringLiteral("INSTALLED"))}));
    QTRY_COMPARE(listed(*link), (QStringList{"5 second", "6 other"}));
    QCOMPARE(link->filesetRequest(5)->status(), FilesetStatus::installed);
}

void TestTessdState::entries_ownTheirIcons()
{
    const auto withIcon = [](qint64 id, const QByteArray &icon) -> QByteArray {
        return "{\"filesetId\":" + QByteArray::number(id * 10) + ",\"filesetRevisionId\":" + QByteArray::number(id)
            + ",\"status\":\"NOT_INSTALLED\",\"kioskInfo\":{\"title\":\"T\",\"iconData\":\"" + icon + "\"}}";
    };
    TessdLink link;
    const auto icon = [&link](qint64 id) {
        const KioskFileset *fileset = link->catalog().filesets().find(id);
        return fileset && fileset->kioskInfo.iconData ? *fileset->kioskInfo.iconData : SharedBytes();
    };
    link->init();
    QTRY_VERIFY(link->socketConnected());

    // An entry may be taken over unchanged by many states after its own: none keeps its
    // message in memory, neither a connected state's nor a partial one's. The older entries
    // keep theirs intact meanwhile.
    link.daemon.send(stateOf({withIcon(1, "b25l")}));
    QTRY_VERIFY(link->catalog().filesets().contains(1));
    QVERIFY(!icon(1).isSlice());

    link.daemon.send(stateOf({withIcon(2, "dHdv")}, false));
    QTRY_VERIFY(link->catalog().filesets().contains(2));
    link.daemon.send(stateOf({withIcon(3, "dGhyZWU=")}, false));
    QTRY_VERIFY(link->catalog().filesets().contains(3));
    QVERIFY(!icon(2).isSlice());
    QVERIFY(!icon(3).isSlice());
    QCOMPARE(icon(1).toByteArray(), QByteArray("b25l"));
    QCOMPARE(icon(2).toByteArray(), QByteArray("dHdv"));
    QCOMPARE(icon(3).toByteArray(), QByteArray("dGhyZWU="));
}

void TestTessdState::unchangedFilesets_keepTheirViewModels()
{
    // Filesets with what makes conversion cost: an icon and a description.
    const auto withContent = [](qint64 id, const QString &title) -> QByteArray {
        const QByteArray icon = QByteArray(300, char('a' + id)).toBase64();
        return filesetJson(id, title, QStringLiteral("NOT_INSTALLED"))
            .replace("\"kioskInfo\":{", QByteArray("\"kioskInfo\":{\"categoryId\":1,\"iconData\":\"" + icon
                                                 + "\",\"description\":\"<p>About fileset " + QByteArray::number(id) + "</p>\","));
    };
    const auto stateNamingCategory = [](const QList<QByteArray> &filesets, const QByteArray &category) {
        StateFlags flags;
        flags.extra = ",\"categoryResponse\":{\"categories\":[{\"id\":1,\"parentId\":0,\"name\":\"" + category + "\"}]}";
        return controllerStateEnvelope(filesets, flags);
    };
    TessdLink link;
    link->init();
    QTRY_VERIFY(link->socketConnected());
    FilesetListModel list;
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    int updates = 0;
    connect(link.api.get(), &ServerApi::updated, this, [&updates](ServerUpdate update) {
        updates += update == ServerUpdate::appList;
    });
    const auto send = [&](const QByteArray &state) {
        const int before = updates;
        link.daemon.send(state);
        return QTest::qWaitFor([&] { return updates > before; });
    };

    const QList<QByteArray> three{withContent(1, QStringLiteral("One")), withContent(2, QStringLiteral("Two")),
                                  withContent(3, QStringLiteral("Three"))};
    QVERIFY(send(stateNamingCategory(three, "Tools")));
    const QList<FilesetModel> first = models(*link);
    QCOMPARE(first.size(), 3);
    QVERIFY(first[0].icon && first[0].icon->size() > 0);
    // Views keep these beyond the state they came from: they share no message.
    QVERIFY(first[0].icon && !first[0].icon->isSlice());
    list.setFilesets(first);
    QCOMPARE(inserted.size(), 1);
    inserted.clear();

    // The same state again: the same view models, and the list tells nothing.
    QVERIFY(send(stateNamingCategory(three, "Tools")));
    const QList<FilesetModel> same = models(*link);
    QCOMPARE(same.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(same[i].description.constData(), first[i].description.constData());
        QCOMPARE(same[i].icon->constData(), first[i].icon->constData());
        QCOMPARE(same[i].statusModel, first[i].statusModel);
    }
    list.setFilesets(same);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(removed.size(), 0);

    // One renamed, one gone, one new: only those are made again and signalled.
    QVERIFY(send(stateNamingCategory({withContent(1, QStringLiteral("One")), withContent(2, QStringLiteral("Two, renamed")),
                                      withContent(4, QStringLiteral("Four"))},
                                     "Tools")));
    const QList<FilesetModel> next = models(*link);
    QCOMPARE(next.size(), 3);
    QCOMPARE(next[0].description.constData(), first[0].description.constData());
    QCOMPARE(next[1].title, QStringLiteral("Two, renamed"));
    QCOMPARE(next[2].filesetRevisionId, 4);
    list.setFilesets(next);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 1);
    QCOMPARE(changed[0][1].toModelIndex().row(), 1);
    QVERIFY(changed[0][2].value<QList<int>>().contains(FilesetListModel::TitleRole));
    QVERIFY(!changed[0][2].value<QList<int>>().contains(FilesetListModel::DescriptionRole));
    QCOMPARE(reset.size(), 0);

    // A fileset whose own record stays but whose category is renamed is made again.
    QVERIFY(send(stateNamingCategory({withContent(1, QStringLiteral("One")), withContent(2, QStringLiteral("Two, renamed")),
                                      withContent(4, QStringLiteral("Four"))},
                                     "Utilities")));
    const QList<FilesetModel> renamed = models(*link);
    QCOMPARE(renamed.size(), 3);
    for (const FilesetModel &model : renamed)
        QCOMPARE(model.categoryName, std::optional<QString>(QStringLiteral("Utilities")));
}

void TestTessdState::deviceCheck_data()
{
    QTest::addColumn<bool>("enrolled");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("lockedStatus"); // -1: key absent
    QTest::addColumn<QString>("trackingState");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<bool>("lockedAfter");

    QTest::newRow("plain") << true << true << 0 << "Tracked" << Expected::nothing << false;
    QTest::newRow("locked") << true << true << 1 << "" << Expected::locked << true;
    QTest::newRow("locked and missing") << true << true << 1 << "Missing" << Expected::locked << true;
    QTest::newRow("missing") << true << true << -1 << "Missing" << Expected::missing << false;
    QTest::newRow("missing, not enrolled") << false << true << -1 << "Missing" << Expected::nothing << false;
    QTest::newRow("locked, not enrolled") << false << true << 1 << "" << Expected::nothing << false;
    QTest::newRow("locked, daemon offline") << true << false << 1 << "" << Expected::nothing << false;
    QTest::newRow("tracking text unknown") << true << true << -1 << "Lost" << Expected::nothing << false;
}

void TestTessdState::deviceCheck()
{
    QFETCH(bool, enrolled);
    QFETCH(bool, connected);
    QFETCH(int, lockedStatus);
    QFETCH(QString, trackingState);
    QFETCH(Expected, expected);
    QFETCH(bool, lockedAfter);

    TessdLink link;
    StateFlags flags;
    flags.enrolled = enrolled;
    flags.connected = connected;
    if (lockedStatus >= 0)
        flags.locked = lockedStatus == 1;
    flags.trackingState = trackingState;
    link.daemon.setGreeting({controllerStateEnvelope({filesetJson(1, QStringLiteral("One"))}, flags)});
    link->init();

    // Every query that waits for the state makes the same check.
    const auto list = observe(link->getFilesetsList(link->newCancelToken()));
    const auto categories = observe(link->getCategories());
    const auto details = observe(link->getFilesetDetails(1, {}));
    QTRY_VERIFY(list->finished && categories->finished && details->finished);

    switch (expected) {
    case Expected::nothing:
        QVERIFY(!list->error && !categories->error && !details->error);
        break;
    case Expected::locked:
        QVERIFY(list->failedWith<ServerApiDeviceLockedException>() && !list->failedWith<ServerApiDeviceMissingException>());
        QVERIFY(categories->failedWith<ServerApiDeviceLockedException>());
        QVERIFY(details->failedWith<ServerApiDeviceLockedException>());
        break;
    case Expected::missing:
        // A screen that handles the locked case handles this one too.
        QVERIFY(list->failedWith<ServerApiDeviceMissingException>() && list->failedWith<ServerApiDeviceLockedException>());
        QVERIFY(categories->failedWith<ServerApiDeviceMissingException>());
        QVERIFY(details->failedWith<ServerApiDeviceMissingException>());
        break;
    }
    QCOMPARE(link->deviceLockedState().locked(), lockedAfter);
}

void TestTessdState::lockClears_withTheNextUnlockedState()
{
    TessdLink link;
    StateFlags locked;
    locked.locked = true;
    link.daemon.setGreeting({controllerStateEnvelope({filesetJson(1, QStringLiteral("One"))}, locked)});
    link->init();
    const auto first = observe(link->getFilesetsList({}));
    QTRY_VERIFY(first->finished);
    QVERIFY(first->failedWith<ServerApiDeviceLockedException>());
    QVERIFY(link->deviceLockedState().locked());
    QSignalSpy lockChanges(&link->deviceLockedState(), &DeviceLockedState::lockedChanged);

    link.daemon.send(stateOf({filesetJson(1, QStringLiteral("One"))}));
    QTRY_VERIFY(link->controllerState() && !link->controllerState()->lockedStatus);
    // The flag follows the state at the next wait, not at its arrival.
    QVERIFY(link->deviceLockedState().locked());
    QCOMPARE(listed(*link), QStringList{"1 One"});
    QVERIFY(!link->deviceLockedState().locked());
    QCOMPARE(lockChanges.size(), 1);
}

void TestTessdState::secretsNeverReachTheLog()
{
    LogCapture log; // at ALL: the whole state is rendered into the log
    TessdLink link;
    StateFlags flags;
    flags.extra = R"(,"inventorySettings":{"host":"inv.example","serverSslPort":443,"sharedSecret":"inv-SECRET-1"},)"
                  R"("mdmSettings":{"host":"mdm.example","sharedSecret":"mdm-SECRET-2"})";
    link.daemon.setGreeting({securityEnvelope(QStringLiteral("-----BEGIN CERTIFICATE-----\nCERT-SECRET-3\n"),
                                              QStringLiteral("-----BEGIN PRIVATE KEY-----\nKEY-SECRET-4\n")),
                             controllerStateEnvelope({filesetJson(1, QStringLiteral("One"))}, flags)});
    link->init();
    QTRY_VERIFY(link->controllerState().has_value());
    const auto security = observe(link->securityReceivedOrCancelled({}));
    QTRY_VERIFY(security->finished);
    QVERIFY(!security->error);

    bool stateLogged = false;
    for (const auto &record : log.records()) {
        QVERIFY2(!record.message.contains(QStringLiteral("SECRET")), qPrintable(record.message));
        QVERIFY2(!record.errorText.contains(QStringLiteral("SECRET")), qPrintable(record.errorText));
        if (record.message.startsWith(QStringLiteral("[TESSD] Received ControllerState: "))) {
            QCOMPARE(record.level, LogLevel::Finest);
            QVERIFY(record.message.contains(QStringLiteral("inv.example")));
            stateLogged = true;
        }
    }
    QVERIFY(stateLogged);
    QVERIFY(log.messages(LogLevel::Finest).contains(QStringLiteral("[TESSD] Fileset (1, One, KioskFilesetStatus.notInstalled)")));
    QVERIFY(link->webClient().httpClient().hasTransport());
}

void TestTessdState::licenseAssociated_sendsTheInstallAgain()
{
    TessdLink link;
    link.daemon.setGreeting({stateOf({filesetJson(9, QStringLiteral("Store app"))})});
    link->init();
    QTRY_VERIFY(link->catalog().filesets().contains(9));
    const auto install = observe(link->installFileset(9));
    QTRY_VERIFY(install->finished);
    QTRY_COMPARE(link.daemon.receivedOfType(QStringLiteral("installReq")).size(), 1);
    QCOMPARE(link->filesetRequest(9)->status(), FilesetStatus::pendingInstallation);

    link.daemon.send(stateOf({filesetJson(9, QStringLiteral("Store app"), QStringLiteral("APP_STORE_LICENSE_ASSOCIATED"))}));
    QTRY_COMPARE(link.daemon.receivedOfType(QStringLiteral("installReq")).size(), 2);
    const QByteArray again = link.daemon.receivedOfType(QStringLiteral("installReq")).last();
    QCOMPARE(jsonText(again, "/installReq/filesets/0/status"), QStringLiteral("APP_STORE_LICENSE_ASSOCIATED"));
    QCOMPARE(link->filesetRequest(9)->status(), FilesetStatus::pendingInstallation);

    // Without a pending installation the same status asks for nothing.
    link.daemon.send(stateOf({filesetJson(9, QStringLiteral("Store app"), QStringLiteral("INSTALLED"))}));
    QTRY_COMPARE(link->filesetRequest(9)->status(), FilesetStatus::installed);
    link.daemon.send(stateOf({filesetJson(9, QStringLiteral("Store app"), QStringLiteral("APP_STORE_LICENSE_ASSOCIATED"))}));
    link.daemon.send(stateOf({filesetJson(10, QStringLiteral("marker"))}));
    QTRY_VERIFY(link->catalog().filesets().contains(10));
    QCOMPARE(link.daemon.receivedOfType(QStringLiteral("installReq")).size(), 2);
}

void TestTessdState::stateWhileDaemonOffline_undoesPendingRequests()
{
    TessdLink link;
    link.daemon.setGreeting({stateOf({filesetJson(3, QStringLiteral("Three"), QStringLiteral("INSTALLED"))})});
    link->init();
    QTRY_VERIFY(link->catalog().filesets().contains(3));
    const auto uninstall = observe(link->uninstallFileset(3));
    QTRY_VERIFY(uninstall->finished);
    QCOMPARE(link->filesetRequest(3)->status(), FilesetStatus::pendingUninstallation);

    link.daemon.send(stateOf({filesetJson(3, QStringLiteral("Three"), QStringLiteral("INSTALLED"))}, false));
    QTRY_COMPARE(link->filesetRequest(3)->status(), FilesetStatus::installed);
    QVERIFY(!link->filesetRequest(3)->requestTime());
}

void TestTessdState::downloadProgress_followsEachState()
{
    TessdLink link;
    link.daemon.setGreeting({stateOf({filesetJson(4, QStringLiteral("Four"))})});
    link->init();
    QTRY_VERIFY(link->catalog().filesets().contains(4));
    const auto tracker = link->filesetRequest(4);
    QVERIFY(!tracker->progress());
    QSignalSpy progressed(tracker.get(), &FilesetRequest::progressChanged);

    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("DOWNLOADING"), ",\"progress\":0.3")}));
    QTRY_COMPARE(tracker->progress(), std::optional<double>(0.3));
    QCOMPARE(tracker->activity(), FilesetActivity::downloading);
    // A daemon that overshoots is shown as done, not past it.
    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("DOWNLOADING"), ",\"progress\":1.5")}));
    QTRY_COMPARE(tracker->progress(), std::optional<double>(1.0));
    // The next step reports none: the progress ends with it.
    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("INSTALLING"))}));
    QTRY_VERIFY(!tracker->progress());
    QCOMPARE(progressed.size(), 3);
    QCOMPARE(tracker->activity(), FilesetActivity::installing);
    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("WAITING_FOR_INSTALLATION"))}));
    QTRY_COMPARE(tracker->activity(), FilesetActivity::waiting);

    // While the daemon is offline its figures are stale.
    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("DOWNLOADING"), ",\"progress\":0.5")}));
    QTRY_VERIFY(tracker->progress());
    link.daemon.send(stateOf({filesetJson(4, QStringLiteral("Four"), QStringLiteral("DOWNLOADING"), ",\"progress\":0.6")}, false));
    QTRY_VERIFY(!tracker->progress());
    QCOMPARE(tracker->activity(), FilesetActivity::none);
}

QTEST_GUILESS_MAIN(TestTessdState)
#include "tst_tessd_state.moc"
