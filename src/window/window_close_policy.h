// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace kiosk {

class DesktopSystemTray;

// What closing the main window does. A kiosk started in the background, or one whose tray
// icon a tray host shows, keeps running: the window only hides, and the tray icon, a
// notification, a link or a second start show it again. Otherwise (started the ordinary
// way, no tray host) closing it ends the program, as closing the last window does.
//
// Decided at each close, so a tray host that starts or ends later counts.
class WindowClosePolicy : public QObject {
    Q_OBJECT
public:
    // Default: QSystemTrayIcon::isSystemTrayAvailable().
    using TrayHostProbe = std::function<bool()>;

    WindowClosePolicy(QWindow *window, bool background, DesktopSystemTray *tray, TrayHostProbe trayHost = {},
                      QObject *parent = nullptr);
    ~WindowClosePolicy() override;

    bool closingHides() const;

Q_SIGNALS:
    // A close was turned into hiding the window.
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_window;
    bool m_background;
    QPointer<DesktopSystemTray> m_tray;
    TrayHostProbe m_trayHost;
};

} // namespace kiosk
