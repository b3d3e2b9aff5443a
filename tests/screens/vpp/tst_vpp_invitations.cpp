// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/vpp/vpp_invitations_check.h"
#include "screens/vpp/vpp_invites.h"

#include "api/server_api_exception.h"
#include "services/service_registry.h"
#include "support/fake_server_api.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/task_observer.h"
#include "utils/target_platform.h"
#include "window/desktop_window_manager.h"

#include <QWindow>
#include <QtTest>

#include <stdexcept>

using namespace kiosk;
using test::FakeServerApi;
using test::ScopedEnv;

namespace {

// Organizations made without an address all get the same one, so they differ by name alone.
VppOrganization org(const QString &name, const QString &url = QStringLiteral("https://vpp.example/join"))
{
    return VppOrganization{name, url};
}

// The welcome name is fixed, so two calls with equal lists give equal models; a test of the name
// has to set it itself.
VppInvitesModel invites(QList<VppOrganization> pending, QList<VppOrganization> retired = {})
{
    return VppInvitesModel{QStringLiteral("Welcome"), std::move(pending), std::move(retired)};
}

QStringList names(const QList<VppOrganization> &organizations)
{
    QStringList out;
    for (const VppOrganization &o : organizations)
        out.append(o.organizationName);
    return out;
}

// The target platform for one test; the host's again afterwards.
class ScopedTargetPlatform {
public:
    // The member is initialized before the constructor body runs, so the variable already holds
    // the name when the platform is decided.
    explicit ScopedTargetPlatform(const QByteArray &name) : m_env(targetPlatformVariable, name) { decideTargetPlatform(); }
    ~ScopedTargetPlatform()
    {
        // This body runs before m_env is destroyed, so the variable still has the test's value
        // here. Without unsetting it first, the decision below would pick the test's platform
        // again and leave it to the next test.
        qunsetenv(targetPlatformVariable);
        decideTargetPlatform();
    }

private:
    ScopedEnv m_env;
};

} // namespace

// The check works on plain pointers to the other fixture objects, which the unique_ptr members
// own, so they have to stay alive as long as it does.
class TestVppInvitations : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServerApi> api;
    std::unique_ptr<QWindow> window;
    std::unique_ptr<DesktopWindowManager> windowManager;
    std::unique_ptr<VppInvites> holder;
    std::unique_ptr<VppInvitationsCheck> check;
    // The hook reads this when the check calls it, so a test can change it after init().
    bool catalogEmpty = false;
    // How often the check reported that fetching failed, not just whether it did.
    int failedToFetchData = 0;

    // Meets the conditions on the server side: a state that is connected and enrolled, and an open
    // socket. The platform and the window are left to the test.
    void connectBothLinks()
    {
        api->setControllerState(FakeServerApi::stateWith(true, true));
        api->setSocketConnected(true);
    }

    // Runs one check to its end while the event loop turns, and requires that no exception reached
    // the caller. It therefore suits skipped checks and failures the check handles itself. A
    // failing macro returns from this helper only, so the calling test goes on to its next line.
    void runCheck(bool forceIfHidden)
    {
        auto outcome = test::observe(check->checkForVppInvitations(forceIfHidden));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!outcome->error);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and also before each data row, so counts and
    // the holder start from zero in every row.
    void init()
    {
        api = std::make_unique<FakeServerApi>();
        // The default answer has one pending organization, so a check that really asks changes the
        // empty holder exactly once.
        api->vppInvites.answerWith(invites({org(QStringLiteral("Bluefjord Systems"))}));
        window = std::make_unique<QWindow>();
        windowManager = std::make_unique<DesktopWindowManager>(window.get());
        holder = std::make_unique<VppInvites>();
        catalogEmpty = false;
        failedToFetchData = 0;
        VppInvitationsCheck::Hooks hooks;
        hooks.catalogIsEmpty = [this] { return catalogEmpty; };
        hooks.setFailedToFetchData = [this] { ++failedToFetchData; };
        check = std::make_unique<VppInvitationsCheck>(api.get(), windowManager.get(), std::move(hooks), holder.get());
    }
    void cleanup()
    {
        // Reverse order of creation: the check goes before the objects it points to, and the
        // window manager before its window.
        check.reset();
        holder.reset();
        windowManager.reset();
        window.reset();
        api.reset();
    }

    void targetPlatformIsDecidedOnce_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("warned");
        QTest::newRow("unset: the host") << QByteArray() << targetPlatformName(hostPlatform()) << false;
        QTest::newRow("macos") << QByteArray("macos") << "macos" << false;
        QTest::newRow("windows") << QByteArray("windows") << "windows" << false;
        QTest::newRow("linux") << QByteArray("linux") << "linux" << false;
        // Surrounding blanks and letter case do not matter: " MacOS " is read as macos.
        QTest::newRow("case and blanks") << QByteArray(" MacOS ") << "macos" << false;
        // A name that is not known falls back to the host like an unset variable, but leaves a
        // warning.
        QTest::newRow("unknown: the host") << QByteArray("beos") << targetPlatformName(hostPlatform()) << true;
    }
    void targetPlatformIsDecidedOnce()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, platform);
        QFETCH(bool, warned);
        test::LogCapture log;
        {
            // The inner scope ends before the last two comparisons, so they see the state after
            // the destructor has decided again. The log is declared outside it and covers both
            // decisions.
            const ScopedTargetPlatform chosen(value);
            QCOMPARE(targetPlatformName(targetPlatform()), platform);
            QCOMPARE(TargetPlatformInfo().isMacOS(), platform == u"macos");
            // A later change of the variable does not move the value decided.
            qputenv(targetPlatformVariable, "windows");
            QCOMPARE(targetPlatformName(targetPlatform()), platform);
        }
        // For "beos" the first decision warns and the second, with the variable unset, does not,
        // which makes exactly one message.
        QCOMPARE(log.messages(LogLevel::Warning).size(), warned ? 1 : 0);
        QCOMPARE(targetPlatform(), hostPlatform());
    }

    void emptyAtFirst()
    {
        QCOMPARE(emptyVppInvites(), (VppInvitesModel{QString(), {}, {}}));
        QCOMPARE(holder->value(), emptyVppInvites());
        QVERIFY(holder->isEmpty());
        QVERIFY(!holder->hasPendingInvitations());
    }

    void updateSortsCaseInsensitively_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("sorted");
        // Plain character order would pass this row too, since 'A' (65) is below 'z' (122).
        QTest::newRow("lower-case late, capital early") << QStringList{"zeta labs", "Alpha Org"} << QStringList{"Alpha Org", "zeta labs"};
        // This row tells the two orders apart: by character code 'B' (66) would come before 'a'
        // (97).
        QTest::newRow("lower-case early, capital late") << QStringList{"Bluefjord Systems", "atelier nord"}
                                                         << QStringList{"atelier nord", "Bluefjord Systems"};
        // Names that compare equal must not be swapped, which takes a stable sort; a
        // case-sensitive one would give ACME, Acme, acme.
        QTest::newRow("equal but for case keep their order") << QStringList{"ACME", "acme", "Acme"} << QStringList{"ACME", "acme", "Acme"};
        QTest::newRow("one") << QStringList{"Only"} << QStringList{"Only"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void updateSortsCaseInsensitively()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, sorted);
        QList<VppOrganization> organizations;
        for (const QString &name : given)
            organizations.append(org(name));
        // The same unsorted list goes in as pending and as retired, so one row covers the sorting
        // of both.
        holder->update(invites(organizations, organizations));
        QCOMPARE(names(holder->value().organizations), sorted);
        QCOMPARE(names(holder->value().retiredOrganizations), sorted);
        QCOMPARE(holder->organizations().size(), sorted.size());
        // first() needs a list with at least one element, and the "none" row has an empty one.
        if (!sorted.isEmpty()) {
            const QVariantMap first = holder->organizations().first().toMap();
            QCOMPARE(first.value(QStringLiteral("organizationName")).toString(), sorted.first());
            QCOMPARE(first.value(QStringLiteral("inviteUrl")).toString(), QStringLiteral("https://vpp.example/join"));
        }
    }

    // The return value of update() and the changed signal have to agree: true goes with one more
    // signal, false with none.
    void notifiesOnlyOnARealChange()
    {
        QSignalSpy changed(holder.get(), &VppInvites::changed);
        QVERIFY(holder->update(invites({org(QStringLiteral("b")), org(QStringLiteral("A"))})));
        QCOMPARE(changed.count(), 1);
        QVERIFY(holder->hasPendingInvitations());
        // The same answer again, and in another order: nothing changed.
        QVERIFY(!holder->update(invites({org(QStringLiteral("b")), org(QStringLiteral("A"))})));
        // The comparison is made on sorted lists: b, A was stored as A, b, so either order of the
        // answer matches it.
        QVERIFY(!holder->update(invites({org(QStringLiteral("A")), org(QStringLiteral("b"))})));
        QCOMPARE(changed.count(), 1);
        // Another address, the welcome name, or a retired organization is a change.
        QVERIFY(holder->update(invites({org(QStringLiteral("A")), org(QStringLiteral("b"), QStringLiteral("https://other"))})));
        // Starting from a copy of the held value makes the welcome name the only difference.
        VppInvitesModel renamed = holder->value();
        renamed.welcomeName = QStringLiteral("Hello");
        QVERIFY(holder->update(renamed));
        QVERIFY(holder->update(invites({}, {org(QStringLiteral("Old"))})));
        // One signal from the first update and one from each of the three changes above.
        QCOMPARE(changed.count(), 4);
        // A retired organization does not count as pending, yet it keeps the holder from being
        // empty.
        QVERIFY(!holder->hasPendingInvitations());
        QVERIFY(!holder->isEmpty());
    }

    // From "no state yet" on, the rows force the check and show the window, so that visibility
    // cannot be why nothing is asked. The two hidden-window rows differ only in force, which shows
    // that force overrides visibility and nothing else here.
    void checkConditions_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("hasState");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("asks");
        QTest::newRow("macOS, visible, all up") << QByteArray("macos") << false << true << true << true << true << true << true;
        QTest::newRow("hidden window") << QByteArray("macos") << false << false << true << true << true << true << false;
        QTest::newRow("hidden window, forced") << QByteArray("macos") << true << false << true << true << true << true << true;
        // Without a state the connected and enrolled columns have no effect, because both are set
        // as parts of the state.
        QTest::newRow("no state yet") << QByteArray("macos") << true << true << false << true << true << true << false;
        QTest::newRow("server link down") << QByteArray("macos") << true << true << true << false << true << true << false;
        QTest::newRow("daemon link down") << QByteArray("macos") << true << true << true << true << false << true << false;
        QTest::newRow("not enrolled") << QByteArray("macos") << true << true << true << true << true << false << false;
        QTest::newRow("linux") << QByteArray("linux") << true << true << true << true << true << true << false;
        QTest::newRow("windows") << QByteArray("windows") << true << true << true << true << true << true << false;
        // This machine runs Linux: without the variable there are no invitations.
        QTest::newRow("the host, unset") << QByteArray() << true << true << true << true << true << true << false;
    }
    void checkConditions()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, force);
        QFETCH(bool, visible);
        QFETCH(bool, hasState);
        QFETCH(bool, connected);
        QFETCH(bool, socket);
        QFETCH(bool, enrolled);
        QFETCH(bool, asks);
        const ScopedTargetPlatform chosen(platform);
        if (hasState)
            api->setControllerState(FakeServerApi::stateWith(connected, enrolled));
        api->setSocketConnected(socket);
        if (visible)
            window->show();
        QSignalSpy changed(holder.get(), &VppInvites::changed);
        // A check that is skipped must still finish, and without an error.
        runCheck(force);
        // The fake records one token for each request, even a null one, so the size is the number
        // of requests.
        QCOMPARE(api->vppInvites.tokens().size(), asks ? 1 : 0);
        QCOMPARE(changed.count(), asks ? 1 : 0);
        QCOMPARE(holder->hasPendingInvitations(), asks);
    }

    void hiddenWindowSkipsThePeriodicCheckButNotTheFirst()
    {
        const ScopedTargetPlatform chosen("macos");
        connectBothLinks();
        // The first check after start, forced and without a token, while the window is hidden.
        check->startCheck(true);
        QTRY_COMPARE(api->vppInvites.tokens().size(), 1);
        QCOMPARE(api->vppInvites.tokens().first(), nullptr);
        // A tick's check while it is hidden asks nothing.
        const CancelTokenPtr tick = api->newCancelToken();
        check->startCheck(false, tick);
        // Gives a request that should not happen the chance to happen before the count is
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(api->vppInvites.tokens().size(), 1);
        // Shown again: the request carries the tick's token.
        window->show();
        check->startCheck(false, tick);
        QTRY_COMPARE(api->vppInvites.tokens().size(), 2);
        QCOMPARE(api->vppInvites.tokens().last(), tick);
        // The window that counts can be handed over later.
        QWindow other;
        // This window is never shown while the fixture's window stays visible. The count can stay
        // at 2 only if the check asks the new manager.
        DesktopWindowManager otherManager(&other);
        check->setWindowManager(&otherManager);
        check->startCheck(false, tick);
        QCoreApplication::processEvents();
        QCOMPARE(api->vppInvites.tokens().size(), 2);
    }

    void newInvitationOnALaterTick()
    {
        const ScopedTargetPlatform chosen("macos");
        connectBothLinks();
        window->show();
        QSignalSpy changed(holder.get(), &VppInvites::changed);
        runCheck(false);
        runCheck(false); // the same answer: no redraw
        QCOMPARE(changed.count(), 1);
        // Replaces the fake's answer for the requests that follow; the holder keeps the old value
        // until the next check.
        api->vppInvites.answerWith(invites({org(QStringLiteral("Bluefjord Systems")), org(QStringLiteral("atelier nord"))}));
        runCheck(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(names(holder->value().organizations), (QStringList{"atelier nord", "Bluefjord Systems"}));
    }

    void failures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("catalogEmpty");
        QTest::addColumn<bool>("errorView");
        // The enum is local to this function, so failures() repeats its values as the case numbers
        // 0 to 4. A new kind has to be added in both places, in the same order.
        enum { cancelled, locked, missing, other, badFormat };
        QTest::newRow("cancelled, empty catalog") << int(cancelled) << true << false;
        QTest::newRow("locked, empty catalog") << int(locked) << true << false;
        QTest::newRow("missing, empty catalog") << int(missing) << true << false;
        QTest::newRow("other, empty catalog") << int(other) << true << true;
        // With a catalog already listed, the same failure stays silent; the pair with the row
        // above shows that the catalog decides it.
        QTest::newRow("other, catalog listed") << int(other) << false << false;
        QTest::newRow("bad format, empty catalog") << int(badFormat) << true << true;
    }
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(bool, catalogEmpty);
        QFETCH(bool, errorView);
        const ScopedTargetPlatform chosen("macos");
        connectBothLinks();
        // The fetched local hides the member of the same name, and the hook reads the member.
        this->catalogEmpty = catalogEmpty;
        switch (kind) {
        case 0: api->vppInvites.failWith(ServerApiCancelledException()); break;
        case 1: api->vppInvites.failWith(ServerApiDeviceLockedException()); break;
        case 2: api->vppInvites.failWith(ServerApiDeviceMissingException()); break;
        case 3: api->vppInvites.failWith(ServerApiException(QStringLiteral("Status 500"))); break;
        case 4: api->vppInvites.failWith(ServerApiBadFormatException()); break;
        }
        QSignalSpy changed(holder.get(), &VppInvites::changed);
        // Forced, because the window is never shown here. runCheck() also requires that none of
        // these exceptions leaves the check.
        runCheck(true);
        QCOMPARE(failedToFetchData, errorView ? 1 : 0);
        // A failed request leaves the holder as it was.
        QCOMPARE(changed.count(), 0);
    }

    void otherErrorsArePassedOn()
    {
        const ScopedTargetPlatform chosen("macos");
        connectBothLinks();
        // With an empty catalog a server API failure would call the hook, so the count of 0 below
        // shows that this error takes another path.
        catalogEmpty = true;
        api->vppInvites.failWith(std::runtime_error("no port"));
        auto outcome = test::observe(check->checkForVppInvitations(true));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(outcome->failedWith<std::runtime_error>());
        QCOMPARE(failedToFetchData, 0);
        // What a check nobody waits for lets through ends in the log.
        test::LogCapture log;
        check->startCheck(true);
        QTRY_COMPARE(log.messages(LogLevel::Severe).size(), 1);
        QCOMPARE(log.records().last().errorText, QStringLiteral("no port"));
    }

    void holderFromTheSharedServices()
    {
        const ScopedTargetPlatform chosen("macos");
        connectBothLinks();
        ServiceRegistry registry;
        registry.registerLazy<VppInvites>([] { return std::make_unique<VppInvites>(); });
        // Neither a holder nor the registry is passed in, so the check has to find the shared
        // holder by itself.
        VppInvitationsCheck shared(api.get(), windowManager.get(), {});
        auto outcome = test::observe(shared.checkForVppInvitations(true));
        QTRY_VERIFY(outcome->finished);
        // The registry would create an empty holder on demand, so pending invitations here prove
        // that the check filled this very instance.
        QVERIFY(registry.get<VppInvites>().hasPendingInvitations());
    }
};

// The windows in these tests need a GUI application object, which QTEST_MAIN creates and
// QTEST_GUILESS_MAIN would not.
QTEST_MAIN(TestVppInvitations)
#include "tst_vpp_invitations.moc"
