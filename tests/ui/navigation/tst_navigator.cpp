// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/navigator.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kiosk;

namespace {

const QUrl home(QStringLiteral("qrc:/home.qml"));
const QUrl details(QStringLiteral("qrc:/details.qml"));
const QUrl information(QStringLiteral("qrc:/information.qml"));
const QUrl notice(QStringLiteral("qrc:/notice.qml"));
const QUrl dialog(QStringLiteral("qrc:/dialog.qml"));

QVariant page(const QUrl &url)
{
    return QVariant::fromValue(url);
}

// The stack as short names: the page's file name, or the route's name.
QStringList stackOf(const Navigator &navigator)
{
    // A route without a name is shown by its file: "home.qml" is cut at the first dot to "home".
    QStringList names;
    for (const Route *route : navigator.routes())
        names.append(route->name().value_or(route->source().fileName().section(u'.', 0, 0)));
    return names;
}

// Keeps the calls in the order they arrive, so a test compares whole sequences and also notices a
// call too many.
struct RecordingAware : RouteAware {
    QStringList heard;
    void didPush() override { heard.append(QStringLiteral("didPush")); }
    void didPop() override { heard.append(QStringLiteral("didPop")); }
    void didPushNext() override { heard.append(QStringLiteral("didPushNext")); }
    void didPopNext() override { heard.append(QStringLiteral("didPopNext")); }
};

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows together describe one rule: routes are taken off from the top until the first route
    // or one named lockedDeviceModalRoute is on top. No other name used here stops it.
    void redirectToHomeScreen_data()
    {
        // Each step pushes a page ("p:name") or a dialog ("d:name" for a named route, "d"
        // for an unnamed one) above the home screen.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("only home: nothing happens") << QStringList{} << QStringList{QStringLiteral("home")};
        QTest::newRow("information page") << QStringList{QStringLiteral("p:information")}
                                          << QStringList{QStringLiteral("home")};
        QTest::newRow("details, then the locked notice: the notice stays")
            << QStringList{QStringLiteral("p:details"), QStringLiteral("d:lockedDeviceModalRoute")}
            << QStringList{QStringLiteral("home"), QStringLiteral("details"), QStringLiteral("lockedDeviceModalRoute")};
        QTest::newRow("details, then the missing notice: both go")
            << QStringList{QStringLiteral("p:details"), QStringLiteral("d:missingDeviceModalRoute")}
            << QStringList{QStringLiteral("home")};
        // The stack is home, locked notice, details, d. The dialog and the details page go, then
        // the notice stops the removal although home lies below it.
        QTest::newRow("locked notice below a page: down to the notice")
            << QStringList{QStringLiteral("d:lockedDeviceModalRoute"), QStringLiteral("p:details"), QStringLiteral("d")}
            << QStringList{QStringLiteral("home"), QStringLiteral("lockedDeviceModalRoute")};
        QTest::newRow("unnamed dialogs over pages")
            << QStringList{QStringLiteral("p:details"), QStringLiteral("d"), QStringLiteral("p:information"), QStringLiteral("d")}
            << QStringList{QStringLiteral("home")};
    }
    void redirectToHomeScreen()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        Navigator navigator(nullptr);
        navigator.setHome(page(home));
        for (const QString &step : steps) {
            // mid(2) drops the prefix: "p:details" gives "details". For a plain "d" it reaches
            // past the end and gives a null string, which makes an unnamed route.
            if (step.startsWith(u"p:"))
                navigator.push(page(QUrl(u"qrc:/" + step.mid(2) + u".qml")));
            else
                navigator.showDialog(page(dialog), {}, step.mid(2));
        }
        navigator.redirectToHomeScreen();
        QStringList stack = stackOf(navigator);
        // An unnamed dialog comes out of stackOf as "dialog". It is turned back into "d" so that a
        // leftover one would appear in the notation of the rows.
        for (QString &entry : stack) {
            if (entry == QStringLiteral("dialog"))
                entry = QStringLiteral("d");
        }
        QCOMPARE(stack, expected);
        // The dialog model must hold as many rows as there are modal routes left, so a removal
        // that skips the model is noticed.
        QCOMPARE(navigator.dialogs()->rowCount(), int(std::count_if(navigator.routes().begin(), navigator.routes().end(),
                                                                    [](Route *r) { return r->isModal(); })));
    }

    void redirectWithoutStackDoesNothing()
    {
        Navigator navigator(nullptr);
        QSignalSpy changed(&navigator, &Navigator::stackChanged);
        navigator.redirectToHomeScreen();
        QVERIFY(!navigator.hasStack());
        QCOMPARE(changed.count(), 0);
        // nullopt covers two cases: no stack at all, as here, and a top route that has no name.
        QCOMPARE(navigator.getCurrentRoute(), std::nullopt);
    }

    void currentRouteIsTheTopRoutesName()
    {
        Navigator navigator(nullptr);
        navigator.setHome(page(home));
        QCOMPARE(navigator.getCurrentRoute(), std::nullopt);
        navigator.push(page(details));
        QCOMPARE(navigator.getCurrentRoute(), std::nullopt);
        // The constant goes in, but the comparison below spells the name out, so a changed
        // constant fails the test.
        navigator.showDialog(page(notice), {}, QString::fromLatin1(lockedDeviceModalRoute), false);
        QCOMPARE(navigator.getCurrentRoute(), std::optional<QString>(QStringLiteral("lockedDeviceModalRoute")));
        QCOMPARE(navigator.currentRouteName(), QStringLiteral("lockedDeviceModalRoute"));
        QCOMPARE(navigator.depth(), 3); // asking changes nothing
    }

    void firstRouteIsNeverRemoved()
    {
        Navigator navigator(nullptr);
        Route *first = navigator.setHome(page(home));
        QVERIFY(!navigator.pop());
        // Both ways of removal refuse the first route and answer false, leaving the depth at 1.
        QVERIFY(!navigator.removeRoute(first));
        QCOMPARE(navigator.depth(), 1);
    }

    void dialogLeavesFromBelowAnother()
    {
        Navigator navigator(nullptr);
        navigator.setHome(page(home));
        Route *first = navigator.showDialog(page(dialog));
        Route *second = navigator.showDialog(page(notice));
        // The spy sits on the route itself: its popped signal carries the result that was handed
        // to removeRoute.
        QSignalSpy popped(first, &Route::popped);
        QVERIFY(navigator.removeRoute(first, QStringLiteral("ok")));
        QCOMPARE(popped.count(), 1);
        QCOMPARE(popped.first().first().toString(), QStringLiteral("ok"));
        QCOMPARE(navigator.currentRoute(), second);
        QCOMPARE(navigator.dialogs()->rowCount(), 1);
        QCOMPARE(navigator.dialogs()->at(0), second);
        // The pointer is still usable here because a removed route is deleted from the event loop,
        // which has not run since.
        QVERIFY(!navigator.removeRoute(first)); // already gone
    }

    void pageBelowAnotherPageStays()
    {
        Navigator navigator(nullptr);
        navigator.setHome(page(home));
        Route *detailsRoute = navigator.push(page(details));
        navigator.push(page(information));
        // Unlike a dialog, a page covered by another page is refused, and the stack keeps all
        // three routes.
        QVERIFY(!navigator.removeRoute(detailsRoute));
        QCOMPARE(navigator.depth(), 3);
    }

    void pageViewIsToldOnce()
    {
        Navigator navigator(nullptr);
        Route *homeRoute = navigator.setHome(page(home));
        QSignalSpy pushed(&navigator, &Navigator::pagePushed);
        QSignalSpy removed(&navigator, &Navigator::pagesRemoved);
        navigator.push(page(details));
        navigator.showDialog(page(dialog));
        navigator.push(page(information));
        // Only details and information count: home was set before the spy existed, and the dialog
        // is not a page.
        QCOMPARE(pushed.count(), 2);
        navigator.redirectToHomeScreen();
        // The redirect takes off information, the dialog and details, yet the page view gets one
        // signal. Its argument is the page that is left on top, so the view can go there in one
        // step.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<Route *>(), homeRoute);
        // A dialog closing leaves the pages alone.
        navigator.showDialog(page(dialog));
        navigator.pop();
        QCOMPARE(removed.count(), 1);
    }

    void observerReportsPageRoutesOnly()
    {
        Navigator navigator(nullptr);
        Route *homeRoute = navigator.setHome(page(home));
        RecordingAware homeScreen;
        navigator.routeObserver().subscribe(&homeScreen, homeRoute);
        // The route is already on the stack when the screen subscribes, so didPush arrives during
        // subscribe itself.
        QCOMPARE(homeScreen.heard, QStringList{QStringLiteral("didPush")});
        homeScreen.heard.clear();

        navigator.showDialog(page(dialog));
        navigator.pop();
        QVERIFY(homeScreen.heard.isEmpty());

        Route *detailsRoute = navigator.push(page(details));
        RecordingAware detailsScreen;
        navigator.routeObserver().subscribe(&detailsScreen, detailsRoute);
        navigator.pop();
        // The covered page hears didPushNext and, once uncovered, didPopNext. The page that comes
        // and goes hears didPush and didPop.
        QCOMPARE(homeScreen.heard, (QStringList{QStringLiteral("didPushNext"), QStringLiteral("didPopNext")}));
        QCOMPARE(detailsScreen.heard, (QStringList{QStringLiteral("didPush"), QStringLiteral("didPop")}));

        // Back from a page through redirectToHomeScreen, with a dialog above it.
        homeScreen.heard.clear();
        navigator.push(page(information));
        navigator.showDialog(page(dialog));
        navigator.redirectToHomeScreen();
        // Two routes are removed at once, but home hears a single didPopNext, because the dialog
        // is not reported.
        QCOMPARE(homeScreen.heard, (QStringList{QStringLiteral("didPushNext"), QStringLiteral("didPopNext")}));

        navigator.routeObserver().unsubscribe(&homeScreen);
        homeScreen.heard.clear();
        navigator.push(page(details));
        navigator.pop();
        QVERIFY(homeScreen.heard.isEmpty());
    }

    void poppedRoutesAreInactive()
    {
        Navigator navigator(nullptr);
        navigator.setHome(page(home));
        // QPointer becomes null when the route is deleted, which lets the test tell inactive from
        // deleted.
        QPointer<Route> route = navigator.push(page(details));
        QVERIFY(route->isActive());
        navigator.pop();
        // The route survives pop itself, so code that is still handling the pop can use it; only
        // its active state changes at once.
        QVERIFY(route);
        QVERIFY(!route->isActive());
        QTRY_VERIFY(!route); // released from the event loop
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
