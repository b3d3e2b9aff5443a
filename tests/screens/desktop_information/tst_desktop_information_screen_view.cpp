// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_module_import.h"

#include "l10n/translate.h"
#include "screens/desktop_information/desktop_information_screen_state.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "services/url_launcher_service.h"
#include "support/fake_package_info_service.h"
#include "support/fake_server_api.h"
#include "support/qml_scene.h"
#include "themes/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QtTest>

using namespace kiosk;
using test::FakePackageInfoService;
using test::FakeServerApi;
using test::QmlScene;

namespace {

// The scene loads the page under test itself, so the navigator's routes only need some value to
// stand for a page.
const QVariant somePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/page.qml")));

// A device with more fields set than the fixture's, so that more rows have a value. With
// updatesFound set, the connection row ends in "(updates found)".
DesktopInformationModel device()
{
    DesktopInformationModel info;
    info.clientName = QStringLiteral("WS-0423");
    info.server = QStringLiteral("mdm.example:20017");
    info.currentStatus = QStringLiteral("Idle");
    info.connectedToServer = true;
    info.updatesFound = true;
    info.address = QStringLiteral("192.0.2.17");
    info.platform = QStringLiteral("Linux");
    info.modelNumber = 3;
    info.tickleInterval = 120;
    info.fileCheckInterval = 150;
    info.boosters = {QStringLiteral("booster.example:20018")};
    return info;
}

// With both names set, the name line reads "Bluefjord Systems GmbH (BFS)".
InformationScreenModel company()
{
    InformationScreenModel model;
    model.organizationName = QStringLiteral("Bluefjord Systems GmbH");
    model.organizationShortName = QStringLiteral("BFS");
    model.organizationAddress = QStringLiteral("Hafenstraße 12\n10557 Berlin");
    model.organizationEmail = QStringLiteral("it-help@bluefjord.example");
    model.organizationPhone = QStringLiteral("+49 30 5550 1234");
    return model;
}

// Takes a null item and answers false for it. That lets byName() and find() be passed in directly,
// but it also means that !shown(...) holds both for a hidden item and for one that does not exist.
bool shown(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return false;
    }
    return item != nullptr;
}

} // namespace

// The information page offscreen against the fakes, read through its accessible names.
class TestDesktopInformationScreenView : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    // Refers to the fake server without owning it, so it has to be released before api.
    std::unique_ptr<ServiceRegistry> registry;
    QList<QUrl> opened;
    std::unique_ptr<QmlScene> scene;
    // Borrowed from the navigator, which keeps the entry; init() sets it anew for each test.
    Route *route = nullptr;

    // Returns the page's controller, or null after printing the QML errors, so callers check the
    // result before they use it. Answers that should differ from those of init() are best set
    // before this call, because the company is requested when the controller starts.
    DesktopInformationScreenState *load()
    {
        // Wide enough for the device and server sections to stand side by side, which the layout
        // check relies on.
        scene = std::make_unique<QmlScene>(QSize(1280, 800));
        QQuickItem *page = scene->load(QStringLiteral("DesktopInformationScreen { anchors.fill: parent }"));
        if (!page) {
            qWarning() << scene->errors();
            return nullptr;
        }
        // Connects the page with the entry pushed in init(). The back tests depend on it: they
        // expect the stack to shrink and the controller to stop.
        page->setProperty("route", QVariant::fromValue(route));
        // Without focus inside the page, the key presses of the back tests would not reach it.
        page->forceActiveFocus();
        return page->findChild<DesktopInformationScreenState *>();
    }

    // Returns the first match if several items share the name, and null if there is none.
    QQuickItem *byName(const QString &name) const
    {
        const QList<QQuickItem *> found = scene->findByAccessibleName(name);
        return found.isEmpty() ? nullptr : found.first();
    }

private Q_SLOTS:
    // Runs before each test function. The fakes have to be registered before load(), because the
    // page creates its controller without arguments and the controller takes its services from the
    // registry.
    void init()
    {
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        api->desktopInformation.answerWith(device());
        api->generalInformation.answerWith(company());
        opened.clear();
        registry = std::make_unique<ServiceRegistry>();
        // Registered as a plain pointer: api keeps the ownership, and a test can still change the
        // answers later through it.
        registry->registerInstance<ServerApi>(api.get());
        registry->registerOwned<PackageInfoService>(std::make_unique<FakePackageInfoService>());
        registry->registerOwned<OpenUrlService>(std::make_unique<UrlLauncherService>([this](const QUrl &url) {
            opened.append(url);
            return true;
        }));
        Navigator::instance()->setHome(somePage);
        // Home and this page make a depth of 2, the starting point for the back tests.
        route = Navigator::instance()->push(somePage);
    }
    // The order matters. The scene goes first, so that the page and its controller end while the
    // services still exist; the registry goes before the fake server it points to.
    void cleanup()
    {
        scene.reset();
        Navigator::instance()->clear();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
    }

    void loadsAndShowsTheSections()
    {
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        QCOMPARE(state->refreshIntervalMs(), 2000);
        // Loading until the first tick: spinner, no Verify button, Back already there.
        QVERIFY(shown(scene->find(QStringLiteral("informationLoading"))));
        // Until the load is done the button is not merely hidden, it does not exist.
        QVERIFY(!scene->find(QStringLiteral("verifyButton")));
        QVERIFY(shown(byName(QStringLiteral("Back"))));

        state->onRefreshTick();
        // The button appears only with loaded data, so waiting for it is the sign that the rest of
        // the page can be checked without further waits.
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));
        QVERIFY(!shown(scene->find(QStringLiteral("informationLoading"))));
        // A row's accessible name is its label, a colon and its value. The last name ends after
        // the colon because device() sets no time of a last connection; the row is shown all the
        // same.
        for (const char *row : {"Name: WS-0423", "Address: 192.0.2.17", "Model Version: 3", "Tickle Interval: 120 s",
                                "File Check Interval: 2 min", "Tessaro Server: mdm.example:20017", "SSL: Enabled",
                                "Status: Idle", "Server Connection: Connected (updates found)",
                                "Last Successful Connection: "}) {
            QVERIFY2(shown(byName(QString::fromUtf8(row))), row);
        }
        QVERIFY(shown(byName(QStringLiteral("Device Information"))));
        QVERIFY(shown(byName(QStringLiteral("Server Information"))));
        QVERIFY(shown(byName(QStringLiteral("Company Information"))));
        QVERIFY(shown(byName(QStringLiteral("Bluefjord Systems GmbH (BFS)"))));
        QVERIFY(shown(byName(QStringLiteral("Boosters"))));
        QVERIFY(shown(byName(QStringLiteral("1. booster.example:20018"))));
        // The list of boosters and this text exclude each other; emptySections() covers the other
        // case.
        QVERIFY(!shown(scene->find(QStringLiteral("boostersNotConfigured"))));
        QVERIFY(shown(byName(QStringLiteral("App Version: 1.2.3"))));
        QVERIFY(shown(byName(QStringLiteral("Build Number: 8537c83d"))));
        QVERIFY(shown(byName(QStringLiteral("© Tessaro. All Rights Reserved."))));
        QVERIFY(!shown(scene->find(QStringLiteral("noConnectionMessage"))));

        // Rows at even positions carry the light background.
        QQuickItem *first = scene->find(QStringLiteral("informationRow_device_name"));
        QQuickItem *second = scene->find(QStringLiteral("informationRow_address"));
        // Counting from zero, the device name is row 0 and gets the background; the address is row
        // 1 and stays fully transparent.
        QCOMPARE(first->property("color").value<QColor>(), Theme::instance()->customColors().lightBackground);
        QCOMPARE(second->property("color").value<QColor>().alpha(), 0);

        // The two sections of a row of the grid are as wide as each other.
        QQuickItem *device = scene->find(QStringLiteral("deviceTable"));
        QQuickItem *server = scene->find(QStringLiteral("serverTable"));
        QCOMPARE(device->width(), server->width());
        // Both positions are taken in scene coordinates so that they can be compared directly. The
        // server section must begin at least 24 pixels after the right edge of the device section,
        // with half a pixel allowed for fractional layout positions.
        QVERIFY(server->mapToScene(QPointF()).x() >= device->mapToScene(QPointF()).x() + device->width() + 24 - 0.5);
    }

    void linksOpenAndTabReachesThem()
    {
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));

        // Reading order: Back, Verify, phone, e-mail, privacy policy.
        QStringList order;
        QQuickItem *back = scene->find(QStringLiteral("backButton"));
        back->forceActiveFocus(Qt::TabFocusReason);
        // Follows the chain that Tab uses, starting with Back itself, and stops after five names.
        // What comes after the privacy link is not checked.
        for (QQuickItem *at = back; order.size() < 5; at = at->nextItemInFocusChain(true))
            order.append(QmlScene::accessibleName(at));
        QCOMPARE(order, QStringList({QStringLiteral("Back"), QStringLiteral("Verify Device"),
                                     QStringLiteral("+49 30 5550 1234"), QStringLiteral("it-help@bluefjord.example"),
                                     QStringLiteral("Tessaro Privacy Policy")}));

        // Emits the button's signal by name, so the check does not depend on where the link lies
        // or whether it is scrolled into view.
        QVERIFY(QMetaObject::invokeMethod(scene->find(QStringLiteral("companyPhone")), "clicked"));
        QVERIFY(QMetaObject::invokeMethod(scene->find(QStringLiteral("companyEmail")), "clicked"));
        // The privacy link by keyboard.
        QQuickItem *privacy = scene->find(QStringLiteral("privacyPolicyLink"));
        privacy->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene->view(), Qt::Key_Return);
        // The list keeps the order of opening, so the indexes below stand for phone, e-mail and
        // privacy policy.
        QTRY_COMPARE(opened.size(), 3);
        QCOMPARE(opened.at(0).toString(QUrl::FullyEncoded), QStringLiteral("tel:+49%2030%205550%201234"));
        QCOMPARE(opened.at(1).toString(), QStringLiteral("mailto:it-help@bluefjord.example"));
        QCOMPARE(opened.at(2).scheme(), QStringLiteral("https"));
    }

    void verifyFromTheTopBar()
    {
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));
        QQuickItem *verify = scene->find(QStringLiteral("verifyButton"));
        verify->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene->view(), Qt::Key_Space);
        // The new text is awaited because the answer of the server arrives through the event loop.
        QTRY_COMPARE(verify->property("text").toString(), QStringLiteral("Verify Request Accepted"));
        QCOMPARE(api->verifyCalls, 1);
        // The button stays disabled after an accepted request, so it can't send a second one.
        QVERIFY(!verify->isEnabled());
        QCOMPARE(SnackBarQueue::instance()->text(), QStringLiteral("Verification sent successfully"));
    }

    void aFailureHidesVerifyAndShowsTheFailureView()
    {
        api->generalInformation.answerWith(InformationScreenModel{});
        // The controller state from init() still says connected and enrolled, so only the daemon
        // link is down. That selects the banner text about the client.
        api->setSocketConnected(false);
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        // The load itself succeeds here: a broken daemon link alone does not count as a failure,
        // and the page keeps its content.
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));
        // Not connected: the banner with the client text, and "Not connected" rows.
        QVERIFY(shown(byName(QStringLiteral("Connection to the client failed. Please contact your admin."))));
        QVERIFY(shown(byName(QStringLiteral("Status: Not connected"))));
        QVERIFY(shown(byName(QStringLiteral("No company information available"))));

        // Replaces the good answer for the loads that follow; what is already on the page stays
        // until the next tick.
        api->desktopInformation.failWith(ServerApiTimeoutException());
        state->onRefreshTick();
        QTRY_VERIFY(shown(scene->find(QStringLiteral("failedToLoadData"))));
        QTRY_VERIFY(!shown(scene->find(QStringLiteral("verifyButton"))));
        // The failure view takes the place of the whole content and does not lie on top of it.
        QVERIFY(!shown(scene->find(QStringLiteral("informationScroller"))));

        // The next good load brings it all back, with a fresh Verify button.
        api->desktopInformation.answerWith(device());
        // A shown failure does not end the controller, so an ordinary tick is enough to recover.
        state->onRefreshTick();
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));
        QVERIFY(!shown(scene->find(QStringLiteral("failedToLoadData"))));
    }

    void emptySections()
    {
        DesktopInformationModel bare = device();
        bare.boosters.clear();
        api->desktopInformation.answerWith(bare);
        api->generalInformation.answerWith(InformationScreenModel{});
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        // The default answers do have a booster, so this text can only come from the load with the
        // bare device and serves as the sign that it has finished.
        QTRY_VERIFY(shown(byName(QStringLiteral("Boosters are not configured for this client"))));
        QVERIFY(shown(byName(QStringLiteral("No company information available"))));
        // Without a company there must be no link left that would open an empty number.
        QVERIFY(!shown(scene->find(QStringLiteral("companyPhone"))));
        QVERIFY(!shown(scene->find(QStringLiteral("boosterLine"))));
    }

    void aCompanyWithoutPhoneOrShortName()
    {
        InformationScreenModel partial = company();
        partial.organizationPhone.clear();
        partial.organizationShortName.clear();
        api->generalInformation.answerWith(partial);
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        QTRY_VERIFY(shown(scene->find(QStringLiteral("verifyButton"))));
        // Without a short name the line has no parentheses, not an empty pair.
        QVERIFY(shown(byName(QStringLiteral("Bluefjord Systems GmbH"))));
        QVERIFY(!shown(scene->find(QStringLiteral("companyPhone"))));
        QVERIFY(shown(byName(QStringLiteral("it-help@bluefjord.example"))));
        // Tab goes from Verify straight to the e-mail link.
        QQuickItem *verify = scene->find(QStringLiteral("verifyButton"));
        // The phone link lies between these two in the full page. When it is hidden it must also
        // leave the focus chain, or Tab would stop on something the user can't see.
        QCOMPARE(QmlScene::accessibleName(verify->nextItemInFocusChain(true)), QStringLiteral("it-help@bluefjord.example"));
    }

    void backKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void backKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        QCOMPARE(Navigator::instance()->depth(), 2);
        // A plain Left does nothing.
        QTest::keyClick(&scene->view(), Qt::Key_Left);
        QCOMPARE(Navigator::instance()->depth(), 2);
        QTest::keyClick(&scene->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Navigator::instance()->depth(), 1);
        // The pointer is still good after the pop, because the scene keeps the page until
        // cleanup(). The timer must stop before that.
        QVERIFY(!state->isTimerActive());
    }

    void theBackButtonClosesTheScreen()
    {
        // No tick is made, so this also shows that Back works while the page is still loading.
        QVERIFY(load());
        QVERIFY(QMetaObject::invokeMethod(scene->find(QStringLiteral("backButton")), "clicked"));
        QCOMPARE(Navigator::instance()->depth(), 1);
    }

    // Switched while the screen is shown: the button, the rows and the notice follow.
    void textsFollowTheLanguage()
    {
        DesktopInformationScreenState *state = load();
        QVERIFY(state);
        state->onRefreshTick();
        QTRY_VERIFY(shown(byName(QStringLiteral("Verify Device"))));
        QVERIFY(shown(byName(QStringLiteral("Name: WS-0423"))));
        Translate::instance()->setLanguage(std::make_unique<TranslateFr>());
        QTRY_VERIFY(shown(byName(QStringLiteral("Vérifier l'appareil"))));
        QVERIFY(!shown(byName(QStringLiteral("Verify Device"))));
        QVERIFY(shown(byName(QStringLiteral("Retour"))));
        QVERIFY(shown(byName(QStringLiteral("Informations sur l'appareil"))));
        QVERIFY(shown(byName(QStringLiteral("Nom: WS-0423"))));
        QVERIFY(shown(byName(QStringLiteral("Politique de Tessaro sur le respect de la vie privée"))));
        QVERIFY(shown(byName(QStringLiteral("© Tessaro. Tous droits réservés."))));
    }
};

// The scene needs a GUI application, unlike the controller tests, which run without one.
QTEST_MAIN(TestDesktopInformationScreenView)
#include "tst_desktop_information_screen_view.moc"
