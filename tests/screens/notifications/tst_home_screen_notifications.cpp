// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/desktop_home_screen_state.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "screens/notifications/notification_dialogs.h"
#include "screens/notifications/user_notifications.h"
#include "screens/vpp/vpp_invites.h"
#include "services/service_registry.h"
#include "support/catalog_fixtures.h"
#include "support/fake_kiosk_platform_service.h"
#include "support/fake_local_notifications_service.h"
#include "support/fake_server_api.h"
#include "support/scoped_env.h"
#include "ui/navigation/navigator.h"
#include "utils/target_platform.h"
#include "window/desktop_window_manager.h"

#include <QWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeKioskPlatformService;
using test::FakeLocalNotificationsService;
using test::FakeServerApi;

namespace {

// Wraps one notification in a server response. The payload is JSON text inside the message, and
// its expiry in 2999 keeps it live against the real clock, which these tests do not replace.
GetUserNotificationsResponse oneNotification(qint64 id)
{
    GetUserNotificationsResponse response;
    response.notifications.append(UserNotificationMessage{
        id, QStringLiteral(R"({"title":"Maintenance","author":"IT","body":"Tonight","expires_at":"2999-01-01T00:00:00Z"})")});
    return response;
}

} // namespace

// The home screen's state with its user notifications and VPP check in place, against the
// shared services as start-up registers them.
class TestHomeScreenNotifications : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    // A plain member, so it lives through all test functions. init() resets `local` but not this
    // one.
    FakeKioskPlatformService platform;
    FakeLocalNotificationsService local;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<QWindow> window;
    std::unique_ptr<DesktopWindowManager> windowManager;
    std::unique_ptr<DesktopHomeScreenState> state;

    // Plays the part of the framework: dependencies first, then initState(), then onFirstFrame().
    // The reference stays valid until cleanup() resets `state`, even after dispose().
    DesktopHomeScreenState &startScreen()
    {
        state = std::make_unique<DesktopHomeScreenState>(api.get(), nullptr);
        state->setNavigator(navigator.get());
        state->setRoute(navigator->homeRoute());
        state->setWindowManager(windowManager.get());
        state->initState();
        state->onFirstFrame();
        return *state;
    }

private Q_SLOTS:
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        // Assigning a fresh value clears the calls recorded by the previous test while the address
        // registered below stays the same.
        local = FakeLocalNotificationsService();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        registry->registerInstance<KioskPlatformService>(&platform);
        registry->registerInstance<LocalNotificationsService>(&local);
        // Built on first use, so a new registry for each test also means a new VppInvites without
        // invitations left from the test before.
        registry->registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        window = std::make_unique<QWindow>();
        windowManager = std::make_unique<DesktopWindowManager>(window.get());
    }
    void cleanup()
    {
        // The state holds raw pointers to the API, the navigator and the window manager, so it
        // goes first and the rest follows in reverse order of creation.
        state.reset();
        windowManager.reset();
        window.reset();
        navigator.reset();
        registry.reset();
        api.reset();
        // The platform is decided again from the unset variable, so that a macOS test does not
        // influence the next one.
        qunsetenv(targetPlatformVariable);
        decideTargetPlatform();
        // A dialog's coroutine may end only after its navigator has gone. Waiting for zero keeps
        // this process-wide count from leaking into the next test.
        QTRY_COMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
    }

    void notificationsFromStartToAcknowledgement()
    {
        api->userNotifications = oneNotification(41);
        api->setFilesets({test::makeFileset(1, QStringLiteral("Editor"))});
        DesktopHomeScreenState &home = startScreen();
        // Start-up: the click handler, then a first pass.
        QTRY_COMPARE(local.showCalls, QList<qint64>{41});
        QCOMPARE(local.initCalls, 1);
        QCOMPARE(local.shown.value(41).title, QStringLiteral("IT"));
        QCOMPARE(api->userNotificationRequests, QStringList{QStringLiteral("alice")});

        // An announcement starts another pass; the notification is not shown twice.
        api->sendUpdate(ServerUpdate::userNotifications);
        QTRY_COMPARE(api->userNotificationRequests.size(), 2);
        QTRY_VERIFY(!home.notifications().userNotifications()->notificationUpdateRunning());
        QCOMPARE(local.showCalls, QList<qint64>{41});

        // The click raises the window and opens the dialog; closing it acknowledges.
        local.tap(41);
        QTRY_COMPARE(navigator->depth(), 2);
        QVERIFY(window->isVisible());
        QCOMPARE(navigator->currentRoute()->source(), NotificationDialogs::dialogUrl());
        navigator->dismiss(navigator->currentRoute());
        QTRY_COMPARE(api->acks, (QList<std::pair<QString, qint64>>{{QStringLiteral("alice"), 41}}));
        QVERIFY(window->isVisible()); // the catalog has an entry

        // Once the screen has gone, a click does nothing.
        api->userNotifications = oneNotification(42);
        api->sendUpdate(ServerUpdate::userNotifications);
        QTRY_COMPARE(local.showCalls, (QList<qint64>{41, 42}));
        home.dispose();
        QVERIFY(!home.notifications().userNotifications());
        local.tap(42);
        QCoreApplication::processEvents();
        QCOMPARE(navigator->depth(), 1);
    }

    void vppChecksOnMacOS()
    {
        const test::ScopedEnv platform(targetPlatformVariable, "macos");
        decideTargetPlatform();
        api->vppInvites.answerWith(VppInvitesModel{QStringLiteral("Hi"), {{QStringLiteral("Org"), QStringLiteral("https://vpp.example/i")}}, {}});
        DesktopHomeScreenState &home = startScreen();
        // The first check runs although the window is hidden, without a token.
        QTRY_COMPARE(api->vppInvites.tokens().size(), 1);
        QCOMPARE(api->vppInvites.tokens().first(), nullptr);
        QVERIFY(registry->get<VppInvites>().hasPendingInvitations());
        // A tick while it is hidden asks nothing; once shown, with the tick's token.
        home.notifications().onVppTimerTick();
        QCoreApplication::processEvents();
        QCOMPARE(api->vppInvites.tokens().size(), 1);
        window->show();
        home.notifications().onVppTimerTick();
        QTRY_COMPARE(api->vppInvites.tokens().size(), 2);
        QCOMPARE(api->vppInvites.tokens().last(), home.notifications().vppCancelToken());
    }

    void vppFailureShowsTheErrorViewOnlyOnAnEmptyCatalog_data()
    {
        QTest::addColumn<bool>("emptyCatalog");
        QTest::newRow("empty catalog") << true;
        QTest::newRow("catalog listed") << false;
    }
    void vppFailureShowsTheErrorViewOnlyOnAnEmptyCatalog()
    {
        QFETCH(bool, emptyCatalog);
        const test::ScopedEnv platform(targetPlatformVariable, "macos");
        decideTargetPlatform();
        if (!emptyCatalog)
            api->setFilesets({test::makeFileset(1, QStringLiteral("Editor"))});
        DesktopHomeScreenState &home = startScreen();
        QTRY_VERIFY(api->filesetsListCalls >= 1 && !home.isLoading());
        api->vppInvites.failWith(ServerApiException(QStringLiteral("Status 500")));
        window->show();
        home.notifications().onVppTimerTick();
        QTRY_COMPARE(api->vppInvites.tokens().size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(home.hasApiError(), emptyCatalog);
    }

    void noVppRequestOnLinux()
    {
        qunsetenv(targetPlatformVariable);
        decideTargetPlatform();
        api->vppInvites.answerWith(VppInvitesModel{});
        DesktopHomeScreenState &home = startScreen();
        window->show();
        home.notifications().onVppTimerTick();
        QTRY_VERIFY(api->filesetsListCalls >= 1);
        QCoreApplication::processEvents();
        QVERIFY(api->vppInvites.tokens().isEmpty());
    }
};

// Supplies main() with the application object that QWindow needs. The .moc include must follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHomeScreenNotifications)
#include "tst_home_screen_notifications.moc"
