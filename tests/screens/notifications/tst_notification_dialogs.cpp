// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/notifications/notification_dialogs.h"

#include "support/task_observer.h"
#include "ui/navigation/navigator.h"
#include "utils/async/completer.h"

#include <QtTest>

using namespace kiosk;

namespace {

// The modal routes, bottom first; the home route is left out.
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

// The presenter of a notification in full: which view it opens, and nothing for a screen
// that went away before the layout was known.
class TestNotificationDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator;

private Q_SLOTS:
    void init()
    {
        navigator = std::make_unique<Navigator>(nullptr);
        navigator->setHome(QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml"))));
    }
    void cleanup()
    {
        // Closes what is still open. The waiting coroutines finish afterwards, so the count is
        // polled.
        navigator.reset();
        QTRY_COMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
    }

    void phoneLayoutOpensTheSheet()
    {
        NotificationDialogs sheets(navigator.get(), []() -> QCoro::Task<bool> { co_return true; });
        QObject context;
        auto shown = test::observe(sheets.showNotification(&context, NotificationModel{}));
        QTRY_COMPARE(dialogs(*navigator).size(), 1);
        QCOMPARE(dialogs(*navigator).first()->source(), NotificationDialogs::sheetUrl());
        // Clicking outside must not lose a notification that has not been read.
        QVERIFY(!dialogs(*navigator).first()->isDismissible());
        navigator->pop();
        QTRY_VERIFY(shown->finished);
    }

    void nothingOpensForAScreenThatWentAway()
    {
        Completer<bool> layoutKnown;
        // Suspends until the completer is answered. It captures by reference, so the completer is
        // declared first and outlives the presenter.
        NotificationDialogs slow(navigator.get(), [&]() -> QCoro::Task<bool> { co_return co_await layoutKnown.awaitable(); });
        auto context = std::make_unique<QObject>();
        auto shown = test::observe(slow.showNotification(context.get(), NotificationModel{}));
        // Already counted while the layout is still unknown and no route exists.
        QCOMPARE(NotificationDialogs::openNotificationDialogCount(), 1);
        // The screen goes away during the wait; after resuming, the coroutine must notice this and
        // give its count back.
        context.reset();
        layoutKnown.complete(false);
        QTRY_VERIFY(shown->finished);
        QVERIFY(dialogs(*navigator).isEmpty());
        QCOMPARE(NotificationDialogs::openNotificationDialogCount(), 0);
    }
};

QTEST_MAIN(TestNotificationDialogs)
#include "tst_notification_dialogs.moc"
