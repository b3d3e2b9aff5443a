// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "window/tray_icon_backend.h"

#include <QList>
#include <QString>

namespace kiosk::test {

// Records what the tray asks of the platform's tray service, in order, and can play a click.
class FakeTrayIconBackend : public TrayIconBackend {
public:
    struct Call {
        QString what; // "create", "update" or "remove"
        TrayIconLook look;
    };

    // The calls survive the backend (the tray owns it) through this list.
    explicit FakeTrayIconBackend(QList<Call> *calls) : m_calls(calls) {}

    void create(const TrayIconLook &look) override { m_calls->append({QStringLiteral("create"), look}); }
    void update(const TrayIconLook &look) override { m_calls->append({QStringLiteral("update"), look}); }
    void remove() override { m_calls->append({QStringLiteral("remove"), {}}); }

    void click() { clicked(); }

private:
    QList<Call> *m_calls;
};

} // namespace kiosk::test
