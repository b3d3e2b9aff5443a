// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "window/tray_icon_backend.h"

#include <QObject>

#include <memory>

class QSystemTrayIcon;

namespace kiosk {

// The tray icon through QSystemTrayIcon: no title and no menu; a left click is the click.
// It needs a QApplication; without one, or without a tray on the desktop, it logs once and
// shows nothing. Template mode is passed as QIcon::isMask, which only some platforms
// (the menu bar of macOS) honour; elsewhere the image is shown as it is.
class QtTrayIconBackend : public QObject, public TrayIconBackend {
    Q_OBJECT
public:
    explicit QtTrayIconBackend(QObject *parent = nullptr);
    ~QtTrayIconBackend() override;

    void create(const TrayIconLook &look) override;
    void update(const TrayIconLook &look) override;
    void remove() override;

private:
    void apply(const TrayIconLook &look);

    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_unavailableLogged = false;
};

} // namespace kiosk
