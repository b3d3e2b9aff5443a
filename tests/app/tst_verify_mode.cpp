// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "app/verify_mode.h"
#include "support/log_capture.h"
#include "support/task_observer.h"
#include "utils/async/completer.h"

#include <stdexcept>

using namespace kiosk;
using namespace std::chrono_literals;
using kiosk::test::LogCapture;
using kiosk::test::observe;

namespace {

// A daemon API that plays one verify scenario. Only the link operations verify mode uses
// are real; the others are never called.
class ScriptedServerApi : public ServerApi {
public:
    enum class Scenario { sent, noState, downBeforeSend, sendFails, droppedDuringSend };

    // Scenarios other than noState complete the state before anyone waits for it. Among them
    // downBeforeSend alone leaves the link down, so the wait succeeds and the loss shows only in
    // socketConnected().
    explicit ScriptedServerApi(Scenario scenario) : m_scenario(scenario)
    {
        if (scenario != Scenario::noState) {
            m_state.complete();
            m_connected = scenario != Scenario::downBeforeSend;
        }
    }

    QCoro::Task<void> waitForTessdConnection() override
    {
        // Under noState nothing completes m_state, so the coroutine stays suspended here and the
        // caller's time limit has to end the wait.
        const Awaitable<void> state = m_state.awaitable();
        co_await state;
    }
    QCoro::Task<void> disconnectFromTessd() override
    {
        ++disconnects;
        m_connected = false;
        // This co_return is what makes the body a coroutine; without it the function would end
        // without returning a Task.
        co_return;
    }
    bool socketConnected() const override { return m_connected; }
    QCoro::Task<void> verifyDevice() override
    {
        // Counted before the failure, so a send that throws still gives the one call its row
        // expects.
        ++verifies;
        if (m_scenario == Scenario::sendFails)
            throw ServerApiException(QStringLiteral("boom"));
        // The send itself ends normally here; only socketConnected() tells afterwards that the
        // link went.
        if (m_scenario == Scenario::droppedDuringSend)
            m_connected = false;
        co_return;
    }

    int verifies = 0;
    int disconnects = 0;

    ConnectionStatus connectionStatus() const override { return ConnectionStatus::notConnected; }
    bool linkHasFailed() const override { return false; }
    const std::optional<ControllerState> &controllerState() const override { return m_noState; }
    DeviceLockedState &deviceLockedState() override { return m_locked; }
    QCoro::Task<std::optional<QString>> installFileset(qint64) override { throw std::logic_error("unused"); }
    QCoro::Task<void> installFilesets(QList<qint64>) override { throw std::logic_error("unused"); }
    QCoro::Task<void> uninstallFileset(qint64) override { throw std::logic_error("unused"); }
    QCoro::Task<void> reinstallFileset(qint64) override { throw std::logic_error("unused"); }
    QCoro::Task<void> ackUserNotification(const QString &, qint64) override { throw std::logic_error("unused"); }
    QCoro::Task<QList<FilesetModel>> getFilesetsList(CancelTokenPtr) override { throw std::logic_error("unused"); }
    QCoro::Task<QList<FilesetCategoryModel>> getCategories() override { throw std::logic_error("unused"); }
    QCoro::Task<FilesetDetailsModel> getFilesetDetails(qint64, CancelTokenPtr) override { throw std::logic_error("unused"); }
    QCoro::Task<GetUserNotificationsResponse> getUserNotifications(const QString &) override { throw std::logic_error("unused"); }
    QCoro::Task<DesktopInformationModel> getDesktopGeneralInformation(CancelTokenPtr) override { throw std::logic_error("unused"); }
    QCoro::Task<UiSettingsModel> getUiSettings() override { throw std::logic_error("unused"); }
    QCoro::Task<TessdAppConfiguration> getConfiguration() override { throw std::logic_error("unused"); }
    CancelTokenPtr newCancelToken() override { throw std::logic_error("unused"); }
    QCoro::Task<VppInvitesModel> getVppInvites(CancelTokenPtr) override { throw std::logic_error("unused"); }
    QCoro::Task<OrganizationInformationModel> getOrganizationInformation() override { throw std::logic_error("unused"); }
    QCoro::Task<InformationScreenModel> getGeneralInformation(CancelTokenPtr) override { throw std::logic_error("unused"); }

private:
    Scenario m_scenario;
    Completer<void> m_state;
    bool m_connected = false;
    std::optional<ControllerState> m_noState;
    DeviceLockedState m_locked;
};

} // namespace

Q_DECLARE_METATYPE(ScriptedServerApi::Scenario)

class TestVerifyMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcome_data()
    {
        using S = ScriptedServerApi::Scenario;
        QTest::addColumn<S>("scenario");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("verifies");
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << S::sent << 0 << 1 << "[main] Verify command sent";
        // The wait runs out, so the command is never tried: status 1 with 0 calls. A failing send
        // has status 1 as well, but 1 call.
        QTest::newRow("no state in time") << S::noState << 1 << 0
                                          << "[main] Could not send verify command: Exception: failed to connect to tessd";
        QTest::newRow("send fails") << S::sendFails << 1 << 1 << "[main] Could not send verify command: ServerApiException: boom";
        // The daemon API drops a command while the link is down without telling; that is
        // still no command sent.
        QTest::newRow("link down before the send")
            << S::downBeforeSend << 1 << 0
            << "[main] Could not send verify command: Exception: the connection to tessd was lost before the verify command was sent";
        QTest::newRow("link dropped during the send")
            << S::droppedDuringSend << 1 << 1
            << "[main] Could not send verify command: Exception: the connection to tessd was lost while the verify command was sent";
    }
    void outcome()
    {
        QFETCH(ScriptedServerApi::Scenario, scenario);
        QFETCH(int, status);
        QFETCH(int, verifies);
        QFETCH(QString, message);
        // silent changes only what is logged; status and call counts must be the same in both
        // passes.
        for (const bool silent : {false, true}) {
            LogCapture log;
            ScriptedServerApi api(scenario);
            auto logger = getPrefixLogger(QStringLiteral("[main] "));
            auto result = observe(runVerifyMode(api, silent, *logger, 30ms));
            // Runs the event loop until the coroutine is done; without it the limit of 30 ms could
            // not end the wait under noState.
            QTRY_VERIFY(result->finished);
            // Failures come back as a status and a log entry; none may escape as an exception.
            QVERIFY(!result->error);
            QCOMPARE(*result->value, status);
            QCOMPARE(api.verifies, verifies);
            QCOMPARE(api.disconnects, 1); // the link is closed whatever happened
            const LogLevel level = status == 0 ? LogLevel::Info : LogLevel::Severe;
            QCOMPARE(log.messages(level), silent ? QStringList{} : QStringList{message});
            // A silent pass has no message to look at, and first() must not be called on an empty
            // list.
            if (!silent)
                QVERIFY(log.records().first().errorText.isEmpty()); // part of the text, not attached
        }
        // A wait that lost the race ends once the daemon API is gone; let it.
        QCoreApplication::processEvents();
    }
};

// A QCoreApplication is enough here: the test needs an event loop but no display.
QTEST_GUILESS_MAIN(TestVerifyMode)
#include "tst_verify_mode.moc"
