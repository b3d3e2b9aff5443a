#pragma once

#include "api/cancel_token.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class DesktopSystemTray;
class DesktopWindowManager;
class KioskAppState;
class ServerApi;

// The controller of the stand-in home page: how many filesets the catalog lists (reloaded
// on every appList update) and the device verification behind the connection check.
class PlaceholderHomeState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // -1 until the catalog has been read (or while it cannot be).
    Q_PROPERTY(int filesetCount READ filesetCount NOTIFY filesetCountChanged)

public:
    // For QML: the shared daemon API, taken when the view is complete.
    explicit PlaceholderHomeState(QObject *parent = nullptr);
    PlaceholderHomeState(ServerApi *api, QObject *parent);
    ~PlaceholderHomeState() override;

    int filesetCount() const { return m_filesetCount; }

    // Sends the verify command when both links are up, then says how it went.
    Q_INVOKABLE void verify();

    // What the home screen does with the branding: reads the UI settings through the daemon
    // API and puts them in force in the frame (theme), the tray icon and the window title.
    Q_INVOKABLE void applyUiSettings(kiosk::KioskAppState *appState, kiosk::DesktopSystemTray *tray,
                                     kiosk::DesktopWindowManager *windowManager);

    void start();
    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void filesetCountChanged();

private:
    QCoro::Task<void> reload();
    QCoro::Task<void> sendVerify();
    QCoro::Task<void> loadUiSettings(QPointer<KioskAppState> appState, QPointer<DesktopSystemTray> tray,
                                     QPointer<DesktopWindowManager> windowManager);
    void setFilesetCount(int count);

    QPointer<ServerApi> m_api;
    CancelTokenPtr m_token;
    int m_filesetCount = -1;
    bool m_started = false;
};

} // namespace kiosk
