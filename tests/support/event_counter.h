// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QEvent>
#include <QObject>

namespace kiosk::test {

// Counts the events of one type that reach an object (before it handles them), while it
// lives.
class EventCounter : public QObject {
public:
    EventCounter(QObject *watched, QEvent::Type type, int *count) : m_watched(watched), m_type(type), m_count(count)
    {
        m_watched->installEventFilter(this);
    }
    ~EventCounter() override { m_watched->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QObject *m_watched;
    QEvent::Type m_type;
    int *m_count;
};

} // namespace kiosk::test
