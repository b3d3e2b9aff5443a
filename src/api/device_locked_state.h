// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

namespace kiosk {

// The one shared answer to "is this device locked?". The daemon API sets it from the controller
// state and from the management server's answers; the home screen shows the locked notice and
// the tray icon from it.
class DeviceLockedState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
public:
    using QObject::QObject;

    bool locked() const { return m_locked; }
    void setLocked(bool locked)
    {
        if (m_locked == locked)
            return;
        m_locked = locked;
        Q_EMIT lockedChanged(m_locked);
    }

Q_SIGNALS:
    void lockedChanged(bool locked);

private:
    bool m_locked = false;
};

} // namespace kiosk
