// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"
#include "app/qml_module_import.h"

#include "api/server_api_exception.h"
#include "l10n/translate.h"
#include "services/open_url_service.h"
#include "services/service_registry.h"
#include "services/url_launcher_service.h"
#include "support/fake_server_api.h"
#include "support/fake_tray_icon_backend.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/async/completer.h"
#include "window/prepare_window.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;

namespace {

const QUrl noticeUrl = routeUrl(RouteName::lockedDeviceModal);

// Gives an empty string for a missing item or one without an accessible interface, so a lookup
// that finds nothing ends in a failed comparison and not in a crash.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// False for null, so a QTRY_VERIFY can poll this with find() before the item has been created.
// Otherwise the item and its whole chain of parents must be visible, since a visible text in a
// hidden row is not on screen.
bool shown(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return false;
    }
    return item != nullptr;
}

} // namespace

// The notice as the home screen opens it: a dialog of the app frame that neither Escape nor
// a click outside closes.
class TestDesktopLockedDeviceModalView : public QObject {
    Q_OBJECT

    QList<test::FakeTrayIconBackend::Call> trayCalls;
    // The registry is given a plain pointer to this fake and does not own it, so the fake has to
    // outlive both the registry and the app.
    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<ServiceRegistry> registry;
    std::unique_ptr<KioskApp> app;
    // Filled by the launcher callback registered in init; a test reads it to see which links were
    // followed.
    QList<QUrl> opened;

    // Builds the app and shows its window, or returns null if there is none. Whatever the fake
    // server is to answer from the start must be set before this call, because the home screen
    // begins its catalog fetch once the app runs.
    QQuickWindow *startFrame()
    {
        // The tray backend writes through this pointer. The list is declared before the app and so
        // is destroyed after it.
        app = std::make_unique<KioskApp>(std::make_unique<test::FakeTrayIconBackend>(&trayCalls));
        QQuickWindow *window = app->window();
        if (!window)
            return nullptr;
        prepareMainWindow(*window, getDefaultWindowOptions(app->state().uiSettings(), QSizeF(1280, 800)), false);
        app->run();
        window->show();
        return window;
    }

    // Needs a started app, as it searches the window's object tree. The result is null when
    // nothing has that name, and it should be asked for again after the notice closes.
    QQuickItem *find(const char *objectName) const
    {
        return app->window()->findChild<QQuickItem *>(QString::fromLatin1(objectName));
    }

    // Opens the notice directly, without a failed fetch. The missing flag picks both the content's
    // isMissing property and the route name, and the two must agree because the tests tell the
    // notices apart by route.
    Route *openNotice(bool missing)
    {
        return Navigator::instance()->showDialog(QVariant::fromValue(noticeUrl), {{QStringLiteral("isMissing"), missing}},
                                                 QString::fromLatin1(missing ? missingDeviceModalRoute
                                                                             : lockedDeviceModalRoute),
                                                 false);
    }

private Q_SLOTS:
    void init()
    {
        // The expected texts are English literals, so the language is fixed before any view is
        // built.
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
        api = std::make_unique<FakeServerApi>();
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
        // The home screen's catalog fetch never ends here: a successful one would close the
        // notice, as it does in the app.
        api->holdFilesetsLists(true);
        // The same test object runs every test function, so links recorded by an earlier one have
        // to go.
        opened.clear();
        registry = std::make_unique<ServiceRegistry>();
        registry->registerInstance<ServerApi>(api.get());
        // Records the link instead of handing it to the system, and returns true to report it as
        // opened.
        registry->registerOwned<OpenUrlService>(std::make_unique<UrlLauncherService>([this](const QUrl &url) {
            opened.append(url);
            return true;
        }));
    }
    void cleanup()
    {
        // The app goes first because it still uses the services; the registry goes before the fake
        // it points to.
        app.reset();
        SnackBarQueue::instance()->clear();
        registry.reset();
        api.reset();
        // The held catalog fetch ends now that the fake is gone, not never.
        runQueuedCompletions();
    }

    void lockedNotice()
    {
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        openNotice(false);
        QTRY_VERIFY(shown(find("lockedDeviceModalContent")));
        QCOMPARE(accessibleName(find("lockedModalTitle")), QStringLiteral("Device Locked"));
        QCOMPARE(accessibleName(find("locked-modal-icon")), QString()); // decoration: the title says it
        QCOMPARE(find("locked-modal-icon")->property("source").toUrl(), QUrl(QStringLiteral("qrc:/assets/icons/locked.svg")));
        QCOMPARE(accessibleName(find("lockedModalText")),
                 QStringLiteral("This device is currently locked. Self-service Kiosk is not available."));
        QVERIFY(!shown(find("lockedModalPhoneRow")));
        QCOMPARE(accessibleName(find("lockedModalFootnote")), QStringLiteral("Please contact your administrator."));
        QVERIFY(shown(find("lockedModalFootnote")));
        QCOMPARE(api->organizationInformation.callCount(), 0);
        QVERIFY(find("lockedDeviceModalContent")->width() <= 432);

        // Neither Escape nor a click outside closes it, and it has no buttons.
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(Navigator::instance()->depth(), 2);
        QCOMPARE(Navigator::instance()->currentRouteName(), QStringLiteral("lockedDeviceModalRoute"));
        QVERIFY(shown(find("lockedDeviceModalContent")));
        int buttons = 0;
        for (QQuickItem *item : find("lockedDeviceModalContent")->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickAbstractButton") && shown(item))
                ++buttons;
        }
        QCOMPARE(buttons, 0);
    }

    void missingNoticeWithTheOrganizationTexts()
    {
        api->organizationInformation.hold();
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        openNotice(true);
        QTRY_VERIFY(shown(find("lockedDeviceModalContent")));
        QCOMPARE(accessibleName(find("lockedModalTitle")), QStringLiteral("Device Missing"));
        QCOMPARE(find("locked-modal-icon")->property("source").toUrl(), QUrl(QStringLiteral("qrc:/assets/icons/query.svg")));
        // The built-in text while the organization's is on its way.
        QCOMPARE(accessibleName(find("lockedModalText")),
                 QStringLiteral("This device has been reported missing. Self-service Kiosk is not available. "
                                "Please contact your administrator."));
        QVERIFY(!shown(find("lockedModalPhoneRow")));
        QVERIFY(!shown(find("lockedModalFootnote")));

        api->organizationInformation.completeNext(
            {QStringLiteral("This device belongs to Bluefjord Systems GmbH and has been reported lost."),
             QStringLiteral("A reward is offered for its return."), QStringLiteral("+49 30 5550 1234")});
        QTRY_COMPARE(accessibleName(find("lockedModalText")),
                     QStringLiteral("This device belongs to Bluefjord Systems GmbH and has been reported lost."));
        QTRY_VERIFY(shown(find("lockedModalPhoneRow")));
        QCOMPARE(accessibleName(find("lockedModalPhone")), QStringLiteral("+49 30 5550 1234"));
        QCOMPARE(accessibleName(find("lockedModalFootnote")), QStringLiteral("A reward is offered for its return."));
        QVERIFY(find("lockedDeviceModalContent")->width() <= 432);

        // The number is a link, by click or by keyboard.
        QQuickItem *phone = find("lockedModalPhone");
        QVERIFY(phone->activeFocusOnTab());
        phone->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(QUrl::FullyEncoded), QStringLiteral("tel:+49%2030%205550%201234"));

        QTest::keyClick(window, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(Navigator::instance()->currentRouteName(), QStringLiteral("missingDeviceModalRoute"));
    }

    // The home screen opens the notice when its catalog fetch finds the device locked or
    // missing; the first good fetch closes it.
    // Switched while the notice is shown: its title and texts follow.
    void aChangeOfLanguageReachesTheShownNotice()
    {
        QVERIFY(startFrame());
        openNotice(false);
        QTRY_VERIFY(shown(find("lockedDeviceModalContent")));
        QCOMPARE(accessibleName(find("lockedModalTitle")), QStringLiteral("Device Locked"));
        Translate::instance()->setLanguage(std::make_unique<TranslateDe>());
        QCOMPARE(accessibleName(find("lockedModalTitle")), QStringLiteral("Gerät gesperrt"));
        QCOMPARE(accessibleName(find("lockedModalText")),
                 QStringLiteral("Dieses Gerät ist derzeit gesperrt. Der Selbstbedienungskiosk ist derzeit nicht erreichbar."));
        QCOMPARE(accessibleName(find("lockedModalFootnote")), QStringLiteral("Bitte kontaktieren Sie Ihren Administrator."));
        Translate::instance()->setLanguage(std::make_unique<TranslateEn>());
    }

    void theHomeScreenOpensAndClosesTheNotice_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("locked") << false;
        QTest::newRow("missing") << true;
    }
    void theHomeScreenOpensAndClosesTheNotice()
    {
        QFETCH(bool, missing);
        api->holdFilesetsLists(false);
        ControllerState state = FakeServerApi::stateWith(true, true);
        if (missing)
            state.trackingState = TrackingState::missing;
        api->setControllerState(state);
        api->setFilesetsError(missing ? std::make_exception_ptr(ServerApiDeviceMissingException())
                                      : std::make_exception_ptr(ServerApiDeviceLockedException()));
        api->organizationInformation.answerWith({QStringLiteral("Please return this device."), QString(),
                                                 QStringLiteral("+49 30 5550 1234")});
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        QTRY_VERIFY(shown(find("lockedModalTitle")));
        QCOMPARE(Navigator::instance()->currentRouteName(),
                 QString::fromLatin1(missing ? missingDeviceModalRoute : lockedDeviceModalRoute));
        QCOMPARE(accessibleName(find("lockedModalTitle")), missing ? QStringLiteral("Device Missing")
                                                                   : QStringLiteral("Device Locked"));
        if (missing) {
            QTRY_COMPARE(accessibleName(find("lockedModalText")), QStringLiteral("Please return this device."));
            QVERIFY(shown(find("lockedModalPhoneRow")));
            QCOMPARE(accessibleName(find("lockedModalCallThisNumber")), QStringLiteral("Please call this number:"));
        }
        QCOMPARE(api->organizationInformation.callCount(), missing ? 1 : 0);

        api->setFilesetsError({});
        api->sendUpdate(ServerUpdate::appList);
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
    }

    void theDeviceInfoRowOpensTheInformationScreen()
    {
        api->holdFilesetsLists(false);
        // Keeps the information screen's request unanswered, so the screen must open without
        // waiting for its data.
        api->generalInformation.hold();
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        QTRY_VERIFY(shown(find("deviceInfoRow")));
        // Emits the row's signal by name, which tests what follows a click without depending on
        // where the row lies.
        QVERIFY(QMetaObject::invokeMethod(find("deviceInfoRow"), "clicked"));
        QTRY_VERIFY(shown(find("desktopInformationScreen")));
        QCOMPARE(Navigator::instance()->depth(), 2);
        // Unlike the notices, this screen does close on Escape, which takes the depth from 2 back
        // to 1.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(Navigator::instance()->depth(), 1);
    }

    void longTextsStayWithinTheWidth()
    {
        // Twelve times 39 characters, 468 with the last space, is far more than one line of 432
        // can hold. The last space is trimmed both in the answer and in the expected text.
        const QString longText = QString(QStringLiteral("A long lost-mode message that goes on. ")).repeated(12);
        api->organizationInformation.answerWith({longText.trimmed(), QString(), QString()});
        QQuickWindow *window = startFrame();
        QVERIFY(window);
        openNotice(true);
        QTRY_COMPARE(accessibleName(find("lockedModalText")), longText.trimmed());
        QQuickItem *content = find("lockedDeviceModalContent");
        QVERIFY(content->width() <= 432);
        QVERIFY(find("lockedModalText")->width() <= 432);
        // More than one and a half times the title's height, which shows that the text wraps
        // instead of running on in a single line.
        QVERIFY(find("lockedModalText")->height() > 3 * find("lockedModalTitle")->height() / 2);
    }
};

QTEST_MAIN(TestDesktopLockedDeviceModalView)
#include "tst_desktop_locked_device_modal_view.moc"
