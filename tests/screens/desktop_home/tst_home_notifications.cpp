// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/home_notifications.h"
#include "support/fake_server_api.h"
#include "support/scoped_env.h"
#include "utils/async/completer.h"
#include "utils/target_platform.h"
#include "window/desktop_window_manager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace kiosk;
using namespace kiosk::test;

// The home screen's notification pass on its own: each hook tells its signal and has the work
// done, the invitations timer (only where invitations exist) with a fresh token per tick, and
// nothing once disposed. The screen calls the hooks; here the tests do.
class TestHomeNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        runQueuedCompletions();
        decideTargetPlatform(); // as the environment says again
    }

    void hooksTimerAndDispose_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("timer");
        QTest::newRow("macOS") << QByteArrayLiteral("macos") << true;
        // Elsewhere the first check is asked for (it returns at once) but nothing wakes the
        // program every 30 seconds.
        QTest::newRow("Linux") << QByteArrayLiteral("linux") << false;
    }

    void hooksTimerAndDispose()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, timer);
        const ScopedEnv chosen(targetPlatformVariable, platform);
        decideTargetPlatform();

        FakeServerApi api;
        api.setControllerState(FakeServerApi::stateWith(true, true));
        HomeNotifications notifications;
        QSignalSpy vppChecks(&notifications, &HomeNotifications::vppInvitationsCheckRequested);
        QSignalSpy updates(&notifications, &HomeNotifications::userNotificationsUpdateRequested);
        QSignalSpy localInit(&notifications, &HomeNotifications::localNotificationsInitRequested);
        UserNotifications::Dependencies dependencies;
        dependencies.serverApi = &api;
        dependencies.catalogIsEmpty = [] { return false; };
        notifications.start(std::move(dependencies), {});
        QVERIFY(notifications.userNotifications());

        [](HomeNotifications *target) -> QCoro::Task<void> { co_await target->initLocalNotifications(); }(&notifications);
        QCOMPARE(localInit.count(), 1);
        notifications.startUpdateUserNotifications();
        QCOMPARE(updates.count(), 1);
        QVERIFY(!notifications.vppCheckTimer().isActive());

        // After the first frame: one forced check without a token.
        notifications.startInvitationChecks();
        QCOMPARE(vppChecks.count(), 1);
        QCOMPARE(vppChecks.first().first().toBool(), true);
        QVERIFY(!notifications.vppCancelToken());
        QCOMPARE(notifications.vppCheckTimer().isActive(), timer);
        QCOMPARE(notifications.vppCheckTimer().intervalAsDuration(), std::chrono::milliseconds(30000));

        // Each tick cancels the token of the one before.
        notifications.onVppTimerTick();
        const CancelTokenPtr first = notifications.vppCancelToken();
        QVERIFY(first && !first->isCancelled());
        notifications.onVppTimerTick();
        QVERIFY(first->isCancelled());
        QVERIFY(notifications.vppCancelToken() != first);
        QCOMPARE(vppChecks.count(), 3);
        QCOMPARE(vppChecks.last().first().toBool(), false);

        notifications.dispose();
        QVERIFY(notifications.vppCancelToken()->isCancelled());
        QVERIFY(!notifications.vppCheckTimer().isActive());
        QVERIFY(!notifications.userNotifications());
        notifications.startUpdateUserNotifications();
        notifications.onVppTimerTick();
        notifications.startInvitationChecks();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(vppChecks.count(), 3);
        QVERIFY(!notifications.vppCheckTimer().isActive());
    }
};

QTEST_MAIN(TestHomeNotifications)
#include "tst_home_notifications.moc"
