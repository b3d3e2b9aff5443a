#pragma once

#include "app/service_registry.h"
#include "services/local_notifications/local_notifications_service.h"
#include "services/native_host/native_host_server.h"
#include "services/native_host/native_host_socket.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <memory>

class QQmlApplicationEngine;

namespace kiosk {

class AppConfigurationService;
class DesktopNativeHostChannel;
class LogWriter;
class ServerApi;

// The interactive start-up: the main window, the native host channel, the notifications
// service and the shared services of the user interface.
//
// The native host channel is served on a per-user socket (NativeHostServer), which also
// keeps the program to one instance per user: claimInstance() comes first, before the
// daemon link is started, and a start that finds another instance running hands over to it
// with handOverToRunningInstance() instead of opening a second window.
class InteractiveStartup : public QObject {
    Q_OBJECT
public:
    static constexpr auto showMainWindowMethod = "showMainWindow";
    static constexpr std::chrono::milliseconds handOverLimit{5000};

    explicit InteractiveStartup(NativeHostSocketLocation location = NativeHostSocketLocation::forCurrentUser(),
                                QObject *parent = nullptr);
    ~InteractiveStartup() override;

    // Takes the per-user instance and starts serving the channel on its socket.
    NativeHostServer::Claim claimInstance();
    const QString &claimError() const;
    const NativeHostSocketLocation &location() const { return m_location; }

    // A second start: asks the running instance to show its window. Yields the exit status
    // (0 when the running instance answered, 1 otherwise, with a SEVERE line in `log`).
    static QCoro::Task<int> handOverToRunningInstance(NativeHostSocketLocation location, LogWriter &log);

    // Replaces the real notifications service (tests).
    void setNotificationsFactory(std::function<std::unique_ptr<LocalNotificationsService>()> factory);

    // The steps after the toolkit exists: wait for the UI settings, prepare the main window
    // (not shown), install the channel's handler, create the notifications service, register
    // the shared services and run the user interface, which shows the window.
    QCoro::Task<void> start(AppConfigurationService &configuration, ServerApi &api);

    bool isStarted() const { return m_started; }
    ServiceRegistry &services() { return *m_services; }
    DesktopNativeHostChannel &nativeHostChannel() { return *m_channel; }
    QQuickWindow *mainWindow() const { return m_window; }
    LocalNotificationsService *notifications() const { return m_notifications.get(); }

    // What the channel's handler does with a call from the host: "showMainWindow" shows and
    // focuses the main window; any other method is answered with null and does nothing.
    QVariant handleHostCall(const MethodCall &call);

Q_SIGNALS:
    void started();
    void mainWindowShown();

private:
    void prepareMainWindow(const QString &title);
    void registerServices(AppConfigurationService &configuration, ServerApi &api);
    void showMainWindow();

    std::unique_ptr<PrefixLogger> m_logger;
    NativeHostSocketLocation m_location;
    std::unique_ptr<DesktopNativeHostChannel> m_channel;
    std::unique_ptr<NativeHostServer> m_server;
    std::function<std::unique_ptr<LocalNotificationsService>()> m_notificationsFactory;
    std::unique_ptr<LocalNotificationsService> m_notifications;
    // Destroyed after the engine: the user interface may use the services while it goes.
    std::unique_ptr<ServiceRegistry> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    bool m_started = false;
};

} // namespace kiosk
