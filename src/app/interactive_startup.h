// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/command_line.h"
#include "services/service_registry.h"
#include "data/ui_settings_model.h"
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

namespace kiosk {

class AppConfigurationService;
class DeepLinkQueue;
class DesktopNativeHostChannel;
class WindowClosePolicy;
class KioskApp;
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
    // A second start with --quit: the running kiosk ends.
    static constexpr auto quitMethod = "quit";
    // A second start with a link: its text, as given, is the call's argument.
    static constexpr auto openLinkMethod = "openLink";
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
    // The same with what the second start's options ask: --quit ends the running kiosk, a
    // link goes to it to be opened, --background alone leaves it as it is (status 0 without
    // calling it); anything else shows its window.
    static QCoro::Task<int> handOverToRunningInstance(NativeHostSocketLocation location, LogWriter &log,
                                                      const CommandLineOptions &options);

    // Started with --background: the window is not shown at start, and closing it hides it.
    void setBackground(bool background) { m_background = background; }
    bool isBackground() const { return m_background; }
    // The links given on the command line, opened once the first catalog is there.
    void setStartLinks(const QStringList &links) { m_startLinks = links; }

    // Replace the real notifications service and the real application frame (tests).
    void setNotificationsFactory(std::function<std::unique_ptr<LocalNotificationsService>()> factory);
    void setAppFactory(std::function<std::unique_ptr<KioskApp>()> factory);

    // The steps after the toolkit exists: wait for the UI settings, prepare the main window
    // (not shown), install the channel's handler, create the notifications service, register
    // the shared services and run KioskApp; then the window is shown.
    QCoro::Task<void> start(AppConfigurationService &configuration, ServerApi &api);

    bool isStarted() const { return m_started; }
    ServiceRegistry &services() { return *m_services; }
    KioskApp *app() const { return m_app.get(); }
    QQuickWindow *mainWindow() const;
    LocalNotificationsService *notifications() const { return m_notifications.get(); }

    // What the channel's handler does with a call from the host: "showMainWindow" shows and
    // focuses the main window; "openLink" does that and opens the link (a text argument);
    // "quit" asks for the program's end (quitRequested); any other method is answered with
    // null and does nothing.
    QVariant handleHostCall(const MethodCall &call);

    // Where links go to be opened by the home screen (registered as a service).
    DeepLinkQueue &deepLinks() { return *m_deepLinks; }
    WindowClosePolicy *closePolicy() const { return m_closePolicy.get(); }

Q_SIGNALS:
    void started();
    void mainWindowShown();
    // A second start asked the program to end.
    void quitRequested();

private:
    QCoro::Task<void> prepareWindow(UiSettingsModel settings);
    void registerServices(AppConfigurationService &configuration, ServerApi &api);
    void showMainWindow();
    void openLink(const QString &text);

    std::unique_ptr<PrefixLogger> m_logger;
    NativeHostSocketLocation m_location;
    std::unique_ptr<DesktopNativeHostChannel> m_channel;
    std::unique_ptr<NativeHostServer> m_server;
    std::function<std::unique_ptr<LocalNotificationsService>()> m_notificationsFactory;
    std::function<std::unique_ptr<KioskApp>()> m_appFactory;
    std::unique_ptr<LocalNotificationsService> m_notifications;
    // Destroyed after the user interface, which may use the services while it goes.
    std::unique_ptr<ServiceRegistry> m_services;
    std::unique_ptr<KioskApp> m_app;
    std::unique_ptr<DeepLinkQueue> m_deepLinks;
    std::unique_ptr<WindowClosePolicy> m_closePolicy;
    QStringList m_startLinks;
    bool m_background = false;
    bool m_started = false;
};

} // namespace kiosk
