// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/user_notifications.h"

#include "api/server_api_exception.h"
#include "screens/notifications/notification_dialogs.h"
#include "support/fake_kiosk_platform_service.h"
#include "support/fake_local_notifications_service.h"
#include "support/fake_server_api.h"
#include "support/log_capture.h"
#include "support/task_observer.h"
#include "ui/navigation/navigator.h"
#include "window/desktop_window_manager.h"
#include "support/event_counter.h"

#include <QWindow>
#include <QtTest>

#include <stdexcept>

using namespace kiosk;
using test::FakeKioskPlatformService;
using test::FakeLocalNotificationsService;
using test::FakeServerApi;
using test::LogCapture;

namespace {

const QString prefix = QStringLiteral("[Desktop Home Screen] ");

// The test's "now": 2024-05-01 10:00 UTC.
QDateTime now()
{
    // Converted to local time, as a wall clock would give it. The instant stays the same, so
    // comparisons with UTC or offset dates do not depend on the machine's time zone.
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toLocalTime();
}

// Takes the payload as raw JSON, so malformed content can be passed on just as easily as a proper
// notification.
UserNotificationMessage message(qint64 id, const QByteArray &json)
{
    return UserNotificationMessage{id, QString::fromUtf8(json)};
}

// A notification that expires tomorrow.
UserNotificationMessage live(qint64 id, const QString &author = QStringLiteral("IT"), const QString &body = QStringLiteral("Body"))
{
    // The JSON is joined from plain text without escaping, so author and body must not contain
    // quotes or backslashes. live(1) gets the title "Title 1" and expires exactly one day after
    // now().
    return message(id, R"({"title":"Title )" + QByteArray::number(id) + R"(","author":")" + author.toUtf8() + R"(","body":")"
                           + body.toUtf8() + R"(","expires_at":"2024-05-02T10:00:00Z"})");
}

GetUserNotificationsResponse response(QList<UserNotificationMessage> messages)
{
    GetUserNotificationsResponse result;
    result.notifications = std::move(messages);
    return result;
}

// The dialog routes on the navigator, bottom first.
QList<Route *> dialogs(const Navigator &navigator)
{
    QList<Route *> result;
    for (Route *route : navigator.routes()) {
        if (route->isModal())
            result.append(route);
    }
    return result;
}

} // namespace

class TestUserNotifications : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<FakeKioskPlatformService> platform;
    std::unique_ptr<FakeLocalNotificationsService> local;
    std::unique_ptr<QWindow> window;
    std::unique_ptr<DesktopWindowManager> windowManager;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<NotificationDialogs> dialogPresenter;
    std::unique_ptr<UserNotifications> notifications;
    // Read through a callback whenever it is needed, so a test can change it after init() has
    // built the object under test.
    bool catalogEmpty = false;

    // One pass, run to its end.
    void runPass()
    {
        // Compared with `>` below because a single pass may send several requests when the server
        // times out.
        const int before = api->userNotificationRequests.size();
        auto pass = test::observe(notifications->startUpdateUserNotifications());
        QTRY_VERIFY(pass->finished);
        // Failures of the server are handled inside the pass and must not come out of its task, so
        // this holds for the failure tests as well.
        QVERIFY(!pass->error);
        QVERIFY(api->userNotificationRequests.size() > before);
    }

    // Pending after one pass over `messages`.
    void fetch(QList<UserNotificationMessage> messages)
    {
        // Replaces the server's whole list, so an id missing here counts as withdrawn.
        api->userNotifications = response(std::move(messages));
        runPass();
    }

private Q_SLOTS:
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        platform = std::make_unique<FakeKioskPlatformService>();
        local = std::make_unique<FakeLocalNotificationsService>();
        window = std::make_unique<QWindow>();
        windowManager = std::make_unique<DesktopWindowManager>(window.get());
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
        // The layout question is answered with false, which selects the dialog and not the sheet.
        dialogPresenter = std::make_unique<NotificationDialogs>(navigator.get(), []() -> QCoro::Task<bool> { co_return false; });
        catalogEmpty = false;
        UserNotifications::Dependencies dependencies;
        dependencies.serverApi = api.get();
        dependencies.platformService = platform.get();
        dependencies.localNotifications = local.get();
        dependencies.windowManager = windowManager.get();
        dependencies.dialogs = dialogPresenter.get();
        dependencies.catalogIsEmpty = [this] { return catalogEmpty; };
        notifications = std::make_unique<UserNotifications>(std::move(dependencies));
        // Must be set before the first pass, or the fixed dates of 2024 would be measured against
        // the real time.
        notifications->setClock(&now);
    }
    void cleanup()
    {
        // Holds raw pointers to the other objects, so it goes first. The presenter follows before
        // its navigator, and the window manager before its window.
        notifications.reset();
        dialogPresenter.reset();
        navigator.reset();
        windowManager.reset();
        window.reset();
        local.reset();
        platform.reset();
        api.reset();
        // Dialogs still open when the test ended close with the navigator.
        QTRY_COMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
    }

    void onePass()
    {
        LogCapture log;
        // The system still shows 99, which the daemon no longer lists, and 6, shown before.
        local->shown.insert(99, {QStringLiteral("old"), QStringLiteral("old")});
        local->shown.insert(6, {QStringLiteral("IT"), QStringLiteral("six")});
        // At 10:00:00 UTC, 2 has been expired for one second and 3 counts as expired because it
        // has no date. 4 is not an object and 5 has an unreadable date. 7 expires at
        // 12:00:01+02:00, which is 10:00:01 UTC and so still one second ahead. One bad entry must
        // not stop those after it.
        fetch({live(1, QStringLiteral("  Service Desk "), QStringLiteral(" Reboot tonight ")),
               message(2, R"({"title":"Old","author":"IT","expires_at":"2024-05-01T09:59:59Z"})"),
               message(3, R"({"title":"No expiry"})"),
               message(4, R"(["not", "an object"])"),
               message(5, R"({"title":"Bad date","expires_at":"soon"})"),
               live(6),
               message(7, R"({"title":"Offset","expires_at":"2024-05-01T12:00:01+02:00"})")});

        QCOMPARE(notifications->pendingNotifications().keys(), (QList<qint64>{1, 6, 7}));
        // The system notification: the author as title, the body as text, trimmed.
        QCOMPARE(local->showCalls, (QList<qint64>{1, 7}));
        // Surrounding blanks are removed: "  Service Desk " becomes "Service Desk".
        QCOMPARE(local->shown.value(1).title, QStringLiteral("Service Desk"));
        QCOMPARE(local->shown.value(1).body, QStringLiteral("Reboot tonight"));
        // 6 was on display too but is still listed, so 99 alone is withdrawn.
        QCOMPARE(local->cancelCalls, QList<qint64>{99});

        const QStringList info = log.messages(LogLevel::Info);
        // Expired entries are normal and logged as Info, unreadable ones as Warning, in the order
        // of the list: 2 and 3, then 4 and 5.
        QCOMPARE(info.size(), 2);
        QVERIFY(info[0].startsWith(prefix + u"Discarding expired notification NotificationModel(title: \"Old\""));
        QVERIFY(info[1].startsWith(prefix + u"Discarding expired notification NotificationModel(title: \"No expiry\""));
        const QStringList warnings = log.messages(LogLevel::Warning);
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings[0].startsWith(prefix + u"Skipping user notification 4: "), qPrintable(warnings[0]));
        QVERIFY2(warnings[1].startsWith(prefix + u"Skipping user notification 5: "), qPrintable(warnings[1]));
        QVERIFY(!notifications->notificationUpdateRunning());
        QVERIFY(!notifications->notificationUpdateRequested());
        QCOMPARE(api->userNotificationRequests, QStringList{QStringLiteral("alice")});
    }

    void repeatedIdReplacesAndKeepsItsPlace()
    {
        // Id 1 comes twice. The second entry supplies the content, yet the order stays 1, 2 and
        // does not become 2, 1.
        fetch({live(1), live(2), live(1, QStringLiteral("Later"))});
        QCOMPARE(notifications->pendingNotifications().keys(), (QList<qint64>{1, 2}));
        QCOMPARE(notifications->pendingNotifications().value(1).author, QStringLiteral("Later"));
    }

    void shownOrOpenNotShownAgain()
    {
        fetch({live(1), live(2)});
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2}));
        // Still shown by the system: not again.
        runPass();
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2}));

        // 1 is clicked (the system takes it away) and its dialog stays open.
        local->dismiss(1);
        local->tap(1);
        notifications->onNotificationTapped(1);
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        QCOMPARE(notifications->openNotificationIds(), QList<qint64>{1});
        runPass();
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2}));
        // 2 is dismissed without a click: still pending, but posted once per run (a desktop
        // that forgets dismissed notifications would get it again on every pass) unless
        // its content changes.
        local->dismiss(2);
        runPass();
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2}));
        QCOMPARE(notifications->pendingNotifications().keys(), (QList<qint64>{1, 2}));
        fetch({live(1), live(2, QStringLiteral("IT"), QStringLiteral("Corrected"))});
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2, 2}));
        QCOMPARE(local->shown.value(2).body, QStringLiteral("Corrected"));
        // A text that changes while the system still shows it replaces it there.
        fetch({live(1), live(2, QStringLiteral("IT"), QStringLiteral("Corrected twice"))});
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2, 2, 2}));
        QCOMPARE(local->shown.value(2).body, QStringLiteral("Corrected twice"));
        fetch({live(1), live(2, QStringLiteral("IT"), QStringLiteral("Corrected twice"))});
        QCOMPARE(local->showCalls, (QList<qint64>{1, 2, 2, 2}));
        navigator->dismiss(navigator->currentRoute());
    }

    // Only the user's close acknowledges. A dialog the program removes (a redirect home,
    // the locked-device notice) leaves the notification pending; it is posted again.
    void dialogRemovedByTheProgramIsNotAcknowledged()
    {
        fetch({live(1)});
        local->dismiss(1); // a click takes it off the desktop
        auto tapped = test::observe(notifications->onNotificationTapped(1));
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        navigator->redirectToHomeScreen();
        QTRY_VERIFY(tapped->finished);
        QVERIFY(api->acks.isEmpty());
        QCOMPARE(notifications->pendingNotifications().keys(), QList<qint64>{1});
        QVERIFY(notifications->openNotificationIds().isEmpty());
        QTRY_COMPARE(local->showCalls, (QList<qint64>{1, 1}));

        // Shown again and closed by the user this time: acknowledged.
        local->dismiss(1);
        tapped = test::observe(notifications->onNotificationTapped(1));
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        navigator->dismiss(dialogs(*navigator).first());
        QTRY_VERIFY(tapped->finished);
        QCOMPARE(api->acks, (QList<std::pair<QString, qint64>>{{QStringLiteral("alice"), 1}}));
        QVERIFY(notifications->pendingNotifications().isEmpty());
    }

    void withdrawnWhenNoLongerListed()
    {
        fetch({live(1), live(2)});
        // 1 disappears in both places: from the system's display and from the pending entries.
        fetch({live(2)});
        QCOMPARE(local->cancelCalls, QList<qint64>{1});
        QCOMPARE(local->shown.keys(), QList<qint64>{2});
        QCOMPARE(notifications->pendingNotifications().keys(), QList<qint64>{2});
    }

    void timeoutIsAskedAgainAtOnce()
    {
        LogCapture log;
        // Each call queues one failure, so the first two requests time out and the third gets the
        // list.
        api->failUserNotifications(std::make_exception_ptr(ServerApiTimeoutException()));
        api->failUserNotifications(std::make_exception_ptr(ServerApiTimeoutException()));
        fetch({live(1)});
        // Two timeouts and the answer, all within the single pass that fetch() started.
        QCOMPARE(api->userNotificationRequests.size(), 3);
        QCOMPARE(log.messages(LogLevel::Severe),
                 QStringList(2, prefix + u"Failed to fetch user notifications: Timeout"));
        QCOMPARE(notifications->pendingNotifications().keys(), QList<qint64>{1});
        QCOMPARE(local->showCalls, QList<qint64>{1});
    }

    void otherFailureEndsThePassAndKeepsThePending()
    {
        fetch({live(1)});
        LogCapture log;
        // One failure is queued ahead of an empty list. If the pass asked again as it does after a
        // timeout, it would receive that list and clear the pending entry.
        api->failUserNotifications(std::make_exception_ptr(ServerApiException(QStringLiteral("link down"))));
        api->userNotifications = response({});
        runPass();
        // One request from fetch() and one that failed, with no repetition.
        QCOMPARE(api->userNotificationRequests.size(), 2);
        QCOMPARE(log.messages(LogLevel::Severe), QStringList{prefix + u"Failed to fetch user notifications: link down"});
        QCOMPARE(notifications->pendingNotifications().keys(), QList<qint64>{1});
        // A failed request says nothing about what is still listed, so nothing may be withdrawn
        // from the display.
        QVERIFY(local->cancelCalls.isEmpty());
        QVERIFY(!notifications->notificationUpdateRunning());
        // The next event starts a new pass.
        runPass();
        // Now the empty list arrives and takes the entry away.
        QVERIFY(notifications->pendingNotifications().isEmpty());
    }

    void requestsDuringAPassCauseExactlyOneMore()
    {
        QSignalSpy passes(notifications.get(), &UserNotifications::passFinished);
        // The answer is held back, which keeps the first pass running while further requests come
        // in.
        api->holdUserNotifications();
        auto first = test::observe(notifications->startUpdateUserNotifications());
        QTRY_COMPARE(api->userNotificationRequests.size(), 1);
        QVERIFY(notifications->notificationUpdateRunning());
        for (int i = 0; i < 3; ++i) {
            auto more = test::observe(notifications->startUpdateUserNotifications());
            QVERIFY(more->finished); // returns at once: the running loop takes it
        }
        // The three calls leave just this one flag behind, however many there were.
        QVERIFY(notifications->notificationUpdateRequested());
        api->releaseUserNotifications();
        QTRY_VERIFY(first->finished);
        // The held pass and a single further one that serves all three requests.
        QCOMPARE(passes.count(), 2);
        QCOMPARE(api->userNotificationRequests.size(), 2);
        QVERIFY(!notifications->notificationUpdateRunning());
        QVERIFY(!notifications->notificationUpdateRequested());
    }

    void flagsAreResetAfterAPassThatFailed()
    {
        LogCapture log;
        // The user name is needed before the server can be asked, so the pass fails at its first
        // step.
        platform->failure = std::make_exception_ptr(std::runtime_error("host gone"));
        auto pass = test::observe(notifications->startUpdateUserNotifications());
        // A request that arrives during the failing pass still gets its pass.
        notifications->startUpdateUserNotifications();
        QTRY_VERIFY(pass->finished);
        QVERIFY(!pass->error);
        // One lookup for each of the two passes, so the failure ended the first pass without
        // swallowing the waiting request.
        QCOMPARE(platform->calls, 2);
        QVERIFY(!notifications->notificationUpdateRunning());
        QVERIFY(!notifications->notificationUpdateRequested());
        QCOMPARE(log.messages(LogLevel::Severe).size(), 2);
        QVERIFY(log.messages(LogLevel::Severe).first().contains(u"host gone"));

        platform->failure = nullptr;
        // A running flag left set would make this call return at once without a request, and
        // runPass() would fail.
        fetch({live(1)});
        QCOMPARE(local->showCalls, QList<qint64>{1});
    }

    void tapOnUnknownIdDoesNothing()
    {
        fetch({live(1)});
        // 2 is not pending, for instance because it was withdrawn just before the click. The call
        // ends without raising the window or acknowledging anything.
        auto tapped = test::observe(notifications->onNotificationTapped(2));
        QTRY_VERIFY(tapped->finished);
        QVERIFY(!window->isVisible());
        QVERIFY(dialogs(*navigator).isEmpty());
        QVERIFY(notifications->openNotificationIds().isEmpty());
        QVERIFY(api->acks.isEmpty());
    }

    void tapShowsTheDialogAndClosingAcknowledges()
    {
        fetch({live(1), live(2)});
        auto tapped = test::observe(notifications->onNotificationTapped(2));
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        QVERIFY(window->isVisible());
        Route *dialog = dialogs(*navigator).first();
        QVERIFY(!dialog->isDismissible());
        QCOMPARE(dialog->source(), NotificationDialogs::dialogUrl());
        QCOMPARE(dialog->properties().value(QStringLiteral("notification")).value<NotificationModel>(),
                 notifications->pendingNotifications().value(2));
        QCOMPARE(notifications->openNotificationIds(), QList<qint64>{2});
        QVERIFY(api->acks.isEmpty());

        navigator->dismiss(dialog);
        QTRY_VERIFY(tapped->finished);
        QCOMPARE(notifications->pendingNotifications().keys(), QList<qint64>{1});
        QVERIFY(notifications->openNotificationIds().isEmpty());
        QCOMPARE(api->acks, (QList<std::pair<QString, qint64>>{{QStringLiteral("alice"), 2}}));
        // The catalog has entries: the window stays.
        QVERIFY(window->isVisible());
    }

    void emptyCatalogHidesTheWindowAfterTheLastDialog()
    {
        catalogEmpty = true;
        fetch({live(1), live(2)});
        auto first = test::observe(notifications->onNotificationTapped(1));
        auto second = test::observe(notifications->onNotificationTapped(2));
        QTRY_COMPARE(dialogs(*navigator).size(), 2);
        QVERIFY(window->isVisible());
        navigator->dismiss(dialogs(*navigator).first());
        QTRY_VERIFY(first->finished);
        QVERIFY(window->isVisible()); // the other dialog is still open
        // Acknowledged before the window goes: closing the last window may end the program.
        int acksWhenClosed = -1;
        connect(window.get(), &QWindow::visibleChanged, this, [&](bool visible) {
            if (!visible)
                acksWhenClosed = int(api->acks.size());
        });
        // Hidden, not closed: the program goes on, so a later notification still reaches the
        // user (closing the last window would end it).
        int closeEvents = 0;
        test::EventCounter counter(window.get(), QEvent::Close, &closeEvents);
        navigator->dismiss(dialogs(*navigator).first());
        QTRY_VERIFY(second->finished);
        QVERIFY(!window->isVisible());
        QCOMPARE(closeEvents, 0);
        QCOMPARE(api->acks.size(), 2);
        QCOMPARE(acksWhenClosed, 2);
    }

    void failedAcknowledgementIsLogged()
    {
        fetch({live(7)});
        LogCapture log;
        api->ackFailure = std::make_exception_ptr(ServerApiException(QStringLiteral("not sent")));
        auto tapped = test::observe(notifications->onNotificationTapped(7));
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        navigator->dismiss(navigator->currentRoute());
        QTRY_VERIFY(tapped->finished);
        QVERIFY(!tapped->error);
        QCOMPARE(log.messages(LogLevel::Severe), QStringList{prefix + u"Failed to ack message ID 7 for user alice: not sent"});
        // Removed locally all the same, and not retried.
        QVERIFY(notifications->pendingNotifications().isEmpty());
        QCOMPARE(api->acks.size(), 1);
    }

    void clickOnTheSystemNotificationReachesTheHandler()
    {
        auto initialised = test::observe(notifications->initLocalNotifications());
        QTRY_VERIFY(initialised->finished);
        QCOMPARE(local->initCalls, 1);
        fetch({live(3)});
        local->tap(3);
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        // A second click while it is open opens no second dialog.
        local->tap(3);
        QCoreApplication::processEvents();
        QCOMPARE(dialogs(*navigator).size(), 1);
        navigator->dismiss(navigator->currentRoute());
        QTRY_COMPARE(api->acks.size(), 1);
        // A click after the screen has gone does nothing.
        fetch({live(4)});
        notifications.reset();
        local->tap(4);
        QCoreApplication::processEvents();
        QVERIFY(dialogs(*navigator).isEmpty());
    }

    void userNameIsAskedAgainWhenItWasNotKnown()
    {
        LogCapture log;
        platform->failure = std::make_exception_ptr(std::runtime_error("no answer"));
        auto initialised = test::observe(notifications->initLocalNotifications());
        QTRY_VERIFY(initialised->finished);
        QVERIFY(!initialised->error);
        QCOMPARE(local->initCalls, 1); // the clicks are handled all the same
        platform->failure = nullptr;
        platform->userName = QStringLiteral("bob");
        fetch({live(5)});
        local->tap(5);
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        navigator->dismiss(navigator->currentRoute());
        QTRY_COMPARE(api->acks, (QList<std::pair<QString, qint64>>{{QStringLiteral("bob"), 5}}));
    }

    void stackedDialogsHaveATransparentBarrier()
    {
        fetch({live(1), live(2), live(3)});
        // The tasks are not kept, since this test watches the routes and the count instead.
        notifications->onNotificationTapped(1);
        notifications->onNotificationTapped(2);
        QTRY_COMPARE(dialogs(*navigator).size(), 2);
        QCOMPARE(NotificationDialogs::openNotificationDialogCount(), 2);
        // True for a transparent barrier, which is the opposite of isDimmed().
        const auto barrier = [](Route *route) { return !route->isDimmed(); };
        QCOMPARE(barrier(dialogs(*navigator)[0]), false);
        QCOMPARE(barrier(dialogs(*navigator)[1]), true);
        navigator->pop();
        navigator->pop();
        // The coroutines give their count back after the routes have closed. Opening the third
        // dialog earlier could make it look stacked and leave its barrier clear.
        QTRY_COMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
        notifications->onNotificationTapped(3);
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        QCOMPARE(barrier(dialogs(*navigator)[0]), false);
        navigator->pop();
        QTRY_COMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
    }
};

QTEST_MAIN(TestUserNotifications)
#include "tst_user_notifications.moc"
