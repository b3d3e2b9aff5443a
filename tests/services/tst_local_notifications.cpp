// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include <QtTest>

#include "services/local_notifications/desktop_local_notifications_service.h"
#include "support/log_capture.h"
#include "support/private_session_bus.h"
#include "support/task_observer.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>



using namespace kiosk;
using kiosk::test::LogCapture;
using kiosk::test::observe;
using kiosk::test::PrivateSessionBus;

namespace {

// A notification server as the desktop runs it, with the calls it received.
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // What Notify keeps of a call. Icon, hints and timeout are dropped, so no test can check them.
    struct NotifyCall {
        QString appName;
        // 0 asks for a new notification; another value names the desktop id to overwrite.
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
    };

    // Leaves nextId alone, so ids go on counting from test to test. A test must take its desktop
    // ids from show() or nextId and not expect 100.
    void reset()
    {
        notifies.clear();
        closes.clear();
        holdReplies = false;
        held.clear();
    }
    // Answers the Notify calls held back so far, giving each a fresh id.
    void releaseHeld()
    {
        // The exchange empties the list before the first reply goes out. Replies follow the order
        // of arrival: with nextId at 100, two held calls get 100 and 101.
        for (const QDBusMessage &call : std::exchange(held, {}))
            QDBusConnection(QStringLiteral("fake-desktop")).send(call.createReply(QVariant::fromValue(nextId++)));
    }
    // Emitting on the object is enough to reach the bus, because it is registered with
    // ExportAllSignals.
    void emitActionInvoked(uint id) { Q_EMIT ActionInvoked(id, QStringLiteral("default")); }
    // Reason 2 is the notification specification's code for dismissed by the user;
    // CloseNotification below sends 3, closed by a call.
    void emitClosed(uint id) { Q_EMIT NotificationClosed(id, 2); }

    QList<NotifyCall> notifies;
    QList<uint> closes;
    // Starts well above the ids the tests choose (1 to 42), so mixing up our id with the desktop's
    // shows up as a failure.
    uint nextId = 100;
    // While set, Notify records the call but leaves the caller waiting until releaseHeld().
    bool holdReplies = false;
    QList<QDBusMessage> held;

public Q_SLOTS:
    // QtDBus finds this slot by name and builds its D-Bus signature from the parameter types, so
    // changing a type or the order makes the service's calls miss it.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(appIcon);
        Q_UNUSED(hints);
        Q_UNUSED(expireTimeout);
        notifies.append({appName, replacesId, summary, body, actions});
        if (holdReplies) {
            // Tells QtDBus not to send the return value, so the 0 below never reaches the caller.
            // The message is kept because the late reply has to be built from it.
            setDelayedReply(true);
            held.append(message());
            return 0;
        }
        // A replacement keeps its id and does not advance nextId, which show() relies on.
        return replacesId != 0 ? replacesId : nextId++;
    }
    void CloseNotification(uint id)
    {
        closes.append(id);
        // Emitted inside the slot, so the signal leaves before the reply to the call itself.
        Q_EMIT NotificationClosed(id, 3);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
};

} // namespace

class TestLocalNotifications : public QObject {
    Q_OBJECT
private:
    PrivateSessionBus m_bus;
    QString m_address;
    FakeNotificationServer m_server;
    QStringList m_unavailable;

    // Looks up a connection by name and opens none; initTestCase() must have connected it first.
    QDBusConnection serverConnection() { return QDBusConnection(QStringLiteral("fake-desktop")); }
    QDBusConnection clientConnection() { return QDBusConnection(QStringLiteral("kiosk")); }

    // Matches on the fixed start of the text, so the warning counts whatever reason follows it.
    static QStringList unavailableWarnings(const LogCapture &log)
    {
        return log.messages(LogLevel::Warning).filter(QStringLiteral("Desktop notifications are not available"));
    }

    // The callback keeps the taps pointer, so the list must outlive the service. Tests declare it
    // first for that reason.
    std::unique_ptr<DesktopLocalNotificationsService> initialisedService(QList<qint64> *taps)
    {
        auto service = std::make_unique<DesktopLocalNotificationsService>(clientConnection());
        auto done = observe(service->init([taps](const NotificationResponseModel &r) { taps->append(r.notificationId); }));
        // QTRY_VERIFY leaves the function with a plain return on failure, which only compiles in a
        // void function; hence the lambda. A failure is recorded, but the helper still returns.
        [&] { QTRY_VERIFY(done->finished); }();
        return service;
    }

    // The desktop's id for our notification, from the Notify call the server answered last.
    uint show(DesktopLocalNotificationsService &service, qint64 id, const QString &title = QStringLiteral("Title"))
    {
        // If nextId moved, the id given out was its old value; if not, the call was a replacement
        // and kept its replacesId. Showing 7 twice from 100: the first call moves nextId to 101
        // and gives 100, the second leaves 101 and gives 100 again. Replies must not be held here.
        const uint before = m_server.nextId;
        auto shown = observe(service.showNotification(id, title, QStringLiteral("Body")));
        [&] { QTRY_VERIFY(shown->finished); }();
        return m_server.nextId != before ? before : m_server.notifies.last().replacesId;
    }

    QList<qint64> active(DesktopLocalNotificationsService &service)
    {
        auto ids = observe(service.getActiveNotifications());
        [&] { QTRY_VERIFY(ids->finished); }();
        // The -1 stands in for a missing result, so a failed call cannot pass for an empty list.
        return ids->value.value_or(QList<qint64>{-1});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!PrivateSessionBus::available())
            QSKIP("dbus-daemon is not installed");
        m_address = m_bus.start();
        QVERIFY2(!m_address.isEmpty(), "the test's own session bus did not start");
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-desktop"));
        QVERIFY2(server.isConnected(), qPrintable(server.lastError().message()));
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("kiosk")).isConnected());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("kiosk"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-desktop"));
    }

    void init() { m_server.reset(); }

    void showAndReplace()
    {
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        const uint first = show(*service, 7, QStringLiteral("Admin"));
        QCOMPARE(m_server.notifies.size(), 1);
        // A reference into the server's list: valid only until the next Notify appends to it, so
        // it is not used after the second show().
        const auto &call = m_server.notifies.first();
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.summary, QStringLiteral("Admin"));
        QCOMPARE(call.body, QStringLiteral("Body"));
        QCOMPARE(call.appName, QCoreApplication::applicationName());
        QVERIFY(call.actions.contains(QStringLiteral("default")));

        // The same id again replaces the one shown instead of adding a second.
        show(*service, 7, QStringLiteral("Admin again"));
        QCOMPARE(m_server.notifies.last().replacesId, first);
        show(*service, 3);
        // Ordered by our id, not by the time shown: 7 came first.
        QCOMPARE(active(*service), (QList<qint64>{3, 7}));
        // Replacing must not go through closing the old one.
        QVERIFY(m_server.closes.isEmpty());
    }

    void tapReportsOurId()
    {
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        const uint desktopId = show(*service, 42);
        QVERIFY(desktopId != 42);
        m_server.emitActionInvoked(desktopId);
        QTRY_COMPARE(taps, QList<qint64>{42});
        // A click on another program's notification is not ours to report.
        m_server.emitActionInvoked(desktopId + 1000);
        // The genuine click follows the foreign one as a marker. Signals arrive in order, so a
        // wrongly reported foreign click would already be in the list.
        m_server.emitActionInvoked(desktopId);
        QTRY_COMPARE(taps, (QList<qint64>{42, 42}));
    }

    void closedOnTheDesktopIsNoLongerActive()
    {
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        const uint seven = show(*service, 7);
        const uint eight = show(*service, 8);
        m_server.emitClosed(seven);
        m_server.emitClosed(seven + 1000); // not ours
        QTRY_COMPARE(active(*service), QList<qint64>{8});
        // A click that comes after it closed is not reported either; the signals arrive in
        // order, so once the click on 8 is in, the one on 7 was dropped.
        m_server.emitActionInvoked(seven);
        m_server.emitActionInvoked(eight);
        QTRY_COMPARE(taps, QList<qint64>{8});
    }

    void cancel()
    {
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        const uint desktopId = show(*service, 7);
        auto cancelled = observe(service->cancelNotification(7));
        QTRY_VERIFY(cancelled->finished);
        // The close names the desktop's id, not our 7.
        QCOMPARE(m_server.closes, QList<uint>{desktopId});
        QCOMPARE(active(*service), QList<qint64>{});
        // Nothing is shown under this id: no call at all.
        auto never = observe(service->cancelNotification(5));
        QTRY_VERIFY(never->finished);
        QCOMPARE(m_server.closes.size(), 1);
    }

    void cancelWhileTheDesktopIsStillShowingIt()
    {
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        m_server.holdReplies = true;
        auto shown = observe(service->showNotification(7, QStringLiteral("T"), QStringLiteral("B")));
        // Wait until the call sits at the server: from here on the notification is requested, but
        // its desktop id is unknown to the service.
        QTRY_COMPARE(m_server.held.size(), 1);
        auto cancelled = observe(service->cancelNotification(7));
        QTRY_VERIFY(cancelled->finished);
        // Read before the release, which gives out exactly this value and moves on.
        const uint desktopId = m_server.nextId;
        m_server.releaseHeld();
        QTRY_VERIFY(shown->finished);
        // Taken away again as soon as the desktop told its id.
        QTRY_COMPARE(m_server.closes, QList<uint>{desktopId});
        QCOMPARE(active(*service), QList<qint64>{});
    }

    void noNotificationServiceOnTheBus()
    {
        // Only the name is taken off the bus; the object and both connections stay, as on a
        // desktop without a notification daemon.
        QDBusConnection server = serverConnection();
        QVERIFY(server.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
        // Must exist before the service starts, to catch the warning.
        LogCapture log;
        QList<qint64> taps;
        auto service = initialisedService(&taps);
        QVERIFY(!service->isAvailable());
        auto shown = observe(service->showNotification(1, QStringLiteral("T"), QStringLiteral("B")));
        auto cancelled = observe(service->cancelNotification(1));
        QTRY_VERIFY(shown->finished && cancelled->finished);
        QVERIFY(!shown->error && !cancelled->error);
        QCOMPARE(active(*service), QList<qint64>{});
        // One warning for the whole series of calls, not one for each.
        QCOMPARE(unavailableWarnings(log).size(), 1);
        QVERIFY(server.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void noBusAtAll()
    {
        LogCapture log;
        // Asking for a name that was never connected gives a connection object that is not
        // connected.
        DesktopLocalNotificationsService service(QDBusConnection(QStringLiteral("never-connected")));
        auto initialised = observe(service.init([](const NotificationResponseModel &) {}));
        auto shown = observe(service.showNotification(1, QStringLiteral("T"), QStringLiteral("B")));
        auto ids = observe(service.getActiveNotifications());
        QTRY_VERIFY(initialised->finished && shown->finished && ids->finished);
        QVERIFY(!initialised->error && !shown->error);
        QCOMPARE(*ids->value, QList<qint64>{});
        QCOMPARE(unavailableWarnings(log), QStringList{"[notifications] Desktop notifications are not available: no session bus"});
    }
};

QTEST_GUILESS_MAIN(TestLocalNotifications)
#include "tst_local_notifications.moc"
