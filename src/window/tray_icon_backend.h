// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kiosk {

// What the tray icon shows.
struct TrayIconLook {
    QByteArray imageBase64; // the image file's bytes, Base64-encoded
    QString tooltip;
    // A monochrome icon that the system tints to match the menu bar.
    bool templateMode = true;

    bool operator==(const TrayIconLook &) const = default;
};

// The platform's tray-icon service, as DesktopSystemTray uses it. The real one is
// QtTrayIconBackend; tests use a recording fake.
class TrayIconBackend {
public:
    virtual ~TrayIconBackend() = default;

    virtual void create(const TrayIconLook &look) = 0;
    virtual void update(const TrayIconLook &look) = 0;
    virtual void remove() = 0;

    // Called for the platform's "click" on the icon; other tray events are not passed on.
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void clicked()
    {
        if (m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

} // namespace kiosk
