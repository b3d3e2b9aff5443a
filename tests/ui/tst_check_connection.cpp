// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/check_connection.h"

#include "services/service_registry.h"
#include "l10n/translate.h"
#include "support/fake_server_api.h"
#include "ui/navigation/navigator.h"
#include "widgets/connection_error_modal/connection_error_modal_state.h"

#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

const QString serverText = QStringLiteral(
    "Connection to the server failed. Please check your internet connection or contact your admin.");
const QString clientText = QStringLiteral("Connection to the client failed. Please contact your admin.");

const QVariant homePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/home.qml")));

// "true", "false" or "none" for an absent flag; "none" as the state for no state at all.
std::optional<bool> flag(const QString &text)
{
    // Absent is a third value beside true and false: the gate has to refuse an unknown server link
    // just like a broken one.
    if (text == u"none")
        return std::nullopt;
    return text == u"true";
}

} // namespace

class TestCheckConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts are English. The Translate instance is shared by all cases, so a case
    // that changes the language has to set it back.
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }

    void checkAndMessage_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<QString>("connected");
        QTest::addColumn<QString>("enrolled");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("message");
        QTest::newRow("no state yet") << false << "none" << "none" << true << false << serverText;
        QTest::newRow("not enrolled, daemon offline") << true << "false" << "false" << true << false << serverText;
        QTest::newRow("enrolled, daemon link lost") << true << "true" << "true" << false << false << clientText;
        QTest::newRow("not enrolled but both links up") << true << "true" << "false" << true << true << QString();
        QTest::newRow("enrolled, both links up") << true << "true" << "true" << true << true << QString();
        QTest::newRow("enrolled, daemon offline") << true << "false" << "true" << true << false << serverText;
        QTest::newRow("enrolment unknown, daemon link lost") << true << "true" << "none" << false << false << serverText;
        QTest::newRow("enrolled, server link unknown, socket down") << true << "none" << "true" << false << false << serverText;
        QTest::newRow("nothing at all") << false << "none" << "none" << false << false << serverText;
    }
    void checkAndMessage()
    {
        QFETCH(bool, hasState);
        QFETCH(QString, connected);
        QFETCH(QString, enrolled);
        QFETCH(bool, socket);
        QFETCH(bool, runs);
        QFETCH(QString, message);

        FakeServerApi api;
        if (hasState)
            api.setControllerState(FakeServerApi::stateWith(flag(connected), flag(enrolled)));
        api.setSocketConnected(socket);
        Navigator navigator(nullptr);
        navigator.setHome(homePage);

        int ran = 0;
        QCOMPARE(checkConnection(api, navigator, [&] { ++ran; }), runs);
        QCOMPARE(ran, runs ? 1 : 0);
        QCOMPARE(navigator.depth(), runs ? 1 : 2);
        if (runs)
            return;
        Route *dialog = navigator.currentRoute();
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->isDismissible());
        QCOMPARE(dialog->source(), connectionErrorModalUrl());

        ConnectionErrorModalState state(&api, &navigator);
        QCOMPARE(state.message().toString(), message);
    }

    void closesItselfWhenTheLinksAreBack()
    {
        FakeServerApi api;
        api.setControllerState(FakeServerApi::stateWith(true, true));
        api.setSocketConnected(false);
        Navigator navigator(nullptr);
        navigator.setHome(homePage);
        QVERIFY(!checkConnection(api, navigator, [] {}));
        // A QPointer turns null if the route object is deleted when the dialog closes, where a
        // plain pointer would dangle.
        QPointer<Route> dialog = navigator.currentRoute();

        ConnectionErrorModalState state(&api, &navigator);
        // The route is set before start(), because from then on an update may close it.
        state.setRoute(dialog);
        state.start();
        QVERIFY(state.isSubscribed());

        // Another kind of update, and an appList while the link is still down: it stays.
        api.sendUpdate(ServerUpdate::userNotifications);
        api.sendUpdate(ServerUpdate::appList);
        QCoreApplication::processEvents();
        QCOMPARE(navigator.currentRoute(), dialog.data());

        // The link's return does not close the dialog by itself, nor does an update of another
        // kind. The links are looked at again when an appList update arrives.
        api.setSocketConnected(true);
        api.sendUpdate(ServerUpdate::userNotifications);
        QCoreApplication::processEvents();
        QCOMPARE(navigator.currentRoute(), dialog.data());

        api.sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(navigator.depth(), 1);
        // Closing also ends the subscription, so one state object closes its dialog at most once.
        QVERIFY(!state.isSubscribed());

        // A later update closes nothing further.
        Route *other = navigator.showDialog(homePage);
        // Were the state still listening, both links being up would make it act on this update as
        // well.
        api.sendUpdate(ServerUpdate::appList);
        QCoreApplication::processEvents();
        QCOMPARE(navigator.currentRoute(), other);
    }

    void closesItsOwnRouteOnly()
    {
        FakeServerApi api;
        api.setControllerState(FakeServerApi::stateWith(false, true));
        Navigator navigator(nullptr);
        navigator.setHome(homePage);
        checkConnection(api, navigator, [] {});
        Route *dialog = navigator.currentRoute();
        ConnectionErrorModalState state(&api, &navigator);
        // Ties the state to this one route, so that it does not simply close whatever is on top.
        state.setRoute(dialog);
        state.start();
        // The locked-device notice opens above the dialog meanwhile.
        Route *notice = navigator.showDialog(homePage, {}, QString::fromLatin1(lockedDeviceModalRoute), false);

        api.setControllerState(FakeServerApi::stateWith(true, true));
        api.setSocketConnected(true);
        api.sendUpdate(ServerUpdate::appList);
        // Three routes were open: home, dialog and notice. Taking the dialog out of the middle
        // leaves 2, with the notice still on top.
        QTRY_COMPARE(navigator.depth(), 2);
        QCOMPARE(navigator.currentRoute(), notice);
    }

    void disposalEndsTheSubscription()
    {
        FakeServerApi api;
        Navigator navigator(nullptr);
        navigator.setHome(homePage);
        navigator.showDialog(homePage);
        {
            // The inner scope destroys the state without any explicit stop, so its destructor has
            // to remove the listener from the api, which lives on.
            ConnectionErrorModalState state(&api, &navigator);
            state.start();
            QVERIFY(api.hasUpdateListeners());
        }
        QVERIFY(!api.hasUpdateListeners());
    }

    void sharedServicesAreUsed()
    {
        FakeServerApi api;
        api.setControllerState(FakeServerApi::stateWith(true, true));
        api.setSocketConnected(true);
        // The overload finds the api through the registry. Both are locals of this case, so the
        // registration must not be relied on in another one.
        ServiceRegistry registry;
        registry.registerInstance<ServerApi>(&api);
        // The shared navigator outlives the case, hence the clear() at the end: leftover routes
        // would disturb the depths checked next.
        Navigator::instance()->setHome(homePage);

        int ran = 0;
        QVERIFY(checkConnection(nullptr, [&] { ++ran; }));
        QCOMPARE(ran, 1);
        api.setSocketConnected(false);
        QVERIFY(!checkConnection(nullptr, [&] { ++ran; }));
        QCOMPARE(ran, 1);
        QCOMPARE(Navigator::instance()->depth(), 2);
        Navigator::instance()->clear();
    }

    void noDaemonApiMeansNoAction()
    {
        // With no api registered the gate answers as for a lost link: it returns false, skips the
        // action and opens the dialog, giving depth 2.
        Navigator::instance()->setHome(homePage);
        int ran = 0;
        QVERIFY(!checkConnection(nullptr, [&] { ++ran; }));
        QCOMPARE(ran, 0);
        QCOMPARE(Navigator::instance()->depth(), 2);
        Navigator::instance()->clear();
    }
};

QTEST_MAIN(TestCheckConnection)
#include "tst_check_connection.moc"
