// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/verify_button_state.h"

#include "l10n/translate.h"
#include "support/fake_server_api.h"
#include "ui/check_connection.h"
#include "ui/navigation/navigator.h"
#include "ui/snack_bar/snack_bar_queue.h"

#include <QtTest>

using namespace kiosk;
using test::FakeServerApi;
using Status = VerifyButtonState::VerificationStatus;

namespace {

// Home and the page above it share this source, so the tests tell where the navigator stands by
// its depth.
const QVariant somePage = QVariant::fromValue(QUrl(QStringLiteral("qrc:/page.qml")));

// Runs several rounds because handling one event may post the next, as when a finished request
// resumes its waiting code. It does not wait for time to pass, so work that depends on a timer may
// not be done on return.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// The button on the information page, above a home page, with both links up.
struct Button {
    FakeServerApi api;
    Navigator navigator{nullptr};
    Route *page = nullptr;
    // Declared last so that it is destroyed first, while the API and the navigator it points to
    // still exist. Moving it above them would break both construction and destruction.
    VerifyButtonState state{&api, &navigator};

    // Leaves the navigator at depth 2, home plus page. The push has to come before setRoute, since
    // the route it returns is what ties the button to its page.
    Button()
    {
        api.setControllerState(FakeServerApi::stateWith(true, true));
        api.setSocketConnected(true);
        navigator.setHome(somePage);
        page = navigator.push(somePage);
        state.setRoute(page);
    }
};

} // namespace

class TestVerifyButtonState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Translate::instance()->setLanguage(std::make_unique<TranslateEn>()); }
    // The queue outlives each test, so a message left in it would show up in the checks of the
    // next row.
    void cleanup() { SnackBarQueue::instance()->clear(); }

    void buttonText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("not sent") << "en" << int(Status::notSent) << "Verify Device";
        QTest::newRow("pending") << "en" << int(Status::pending) << "Verify Request Pending";
        QTest::newRow("accepted") << "en" << int(Status::sentSuccess) << "Verify Request Accepted";
        QTest::newRow("not sent, German") << "de" << int(Status::notSent) << "Gerät überprüfen";
        QTest::newRow("pending, French") << "fr" << int(Status::pending) << "Demande de vérification en cours";
    }
    void buttonText()
    {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, text);
        std::unique_ptr<TranslateTexts> texts;
        if (language == u"de")
            texts = std::make_unique<TranslateDe>();
        else if (language == u"fr")
            texts = std::make_unique<TranslateFr>();
        else
            texts = std::make_unique<TranslateEn>();
        QCOMPARE(VerifyButtonState::buttonText(Status(status)).in(*texts), text);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("sent") << "sent" << int(Status::sentSuccess) << "Verification sent successfully" << false;
        QTest::newRow("failure of the link") << "failure" << int(Status::notSent) << "Verification Failed" << false;
        QTest::newRow("timeout") << "timeout" << int(Status::notSent) << "Verification Failed" << false;
        QTest::newRow("device locked") << "locked" << int(Status::pending) << "" << true;
        QTest::newRow("device missing") << "missing" << int(Status::pending) << "" << true;
    }
    void outcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, redirected);
        Button button;
        button.api.verify.hold();

        button.state.press();
        QCOMPARE(button.api.verifyCalls, 1);
        QCOMPARE(button.state.verificationStatus(), Status::pending);
        QCOMPARE(button.state.text().toString(), QStringLiteral("Verify Request Pending"));
        QVERIFY(!button.state.isEnabled());
        // A second press while pending sends nothing.
        button.state.press();
        QCOMPARE(button.api.verifyCalls, 1);

        if (outcome == u"sent")
            button.api.verify.completeNext();
        else if (outcome == u"failure")
            button.api.verify.failNext(ServerApiException(QStringLiteral("broken pipe")));
        else if (outcome == u"timeout")
            button.api.verify.failNext(ServerApiTimeoutException());
        else if (outcome == u"locked")
            button.api.verify.failNext(ServerApiDeviceLockedException());
        else
            button.api.verify.failNext(ServerApiDeviceMissingException());
        settle();
        QCOMPARE(int(button.state.verificationStatus()), status);
        QCOMPARE(button.state.isEnabled(), Status(status) == Status::notSent);
        QCOMPARE(SnackBarQueue::instance()->text(), message);
        if (!message.isEmpty())
            QCOMPARE(SnackBarQueue::instance()->isError(), outcome != u"sent");
        QCOMPARE(button.navigator.depth(), redirected ? 1 : 2);

        if (Status(status) == Status::sentSuccess) {
            // Final: a press does nothing more.
            button.state.press();
            QCOMPARE(button.api.verifyCalls, 1);
            QCOMPARE(button.state.text().toString(), QStringLiteral("Verify Request Accepted"));
        }
        if (Status(status) == Status::notSent) {
            // After a failure the user may try again.
            button.api.verify.answer();
            button.state.press();
            settle();
            QCOMPARE(button.api.verifyCalls, 2);
            QCOMPARE(button.state.verificationStatus(), Status::sentSuccess);
        }
    }

    void aLinkDownOpensTheConnectionErrorDialog_data()
    {
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("socket");
        QTest::newRow("no controller state yet") << false << true;
        QTest::newRow("daemon link down") << true << false;
    }
    void aLinkDownOpensTheConnectionErrorDialog()
    {
        QFETCH(bool, hasState);
        QFETCH(bool, socket);
        Button button;
        if (!hasState)
            button.api.setControllerState(std::nullopt);
        // One link is down in each row. Either a missing controller state or a disconnected socket
        // is enough to stop the request.
        button.api.setSocketConnected(socket);
        button.state.press();
        settle();
        QCOMPARE(button.api.verifyCalls, 0);
        QCOMPARE(button.state.verificationStatus(), Status::notSent);
        // Home, page and the error dialog on top make 3. The status stays notSent, so the button
        // can be pressed again once the link is back.
        QCOMPARE(button.navigator.depth(), 3);
        QCOMPARE(button.navigator.currentRoute()->source(), connectionErrorModalUrl());
        QVERIFY(!SnackBarQueue::instance()->isShowing());
    }

    void aResultAfterThePageClosedChangesNothing()
    {
        Button button;
        button.api.verify.hold();
        button.state.press();
        // Closing the page while the request is open makes its result stale. The success released
        // next must neither show a message nor move the status on from pending.
        QVERIFY(button.navigator.pop());
        button.api.verify.completeNext();
        settle();
        QVERIFY(!SnackBarQueue::instance()->isShowing());
        QCOMPARE(button.state.verificationStatus(), Status::pending);

        // Nor once the button is gone.
        auto owned = std::make_unique<VerifyButtonState>(&button.api, &button.navigator);
        button.api.verify.hold();
        owned->press();
        owned.reset();
        // A failure is used this time, with the button already destroyed: the completion must not
        // touch the dead object or raise the error message.
        button.api.verify.failNext(ServerApiException());
        settle();
        QVERIFY(!SnackBarQueue::instance()->isShowing());
    }
};

QTEST_GUILESS_MAIN(TestVerifyButtonState)
#include "tst_verify_button_state.moc"
