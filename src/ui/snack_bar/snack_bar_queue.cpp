// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/snack_bar/snack_bar_queue.h"

#include <QJSEngine>

namespace kiosk {

std::chrono::milliseconds SnackBarQueue::defaultDuration(Type type)
{
    using namespace std::chrono_literals;
    return type == Type::error ? std::chrono::milliseconds(86400s) : std::chrono::milliseconds(3s);
}

SnackBarQueue::SnackBarQueue(QObject *parent, DurationOf durationOf)
    : QObject(parent), m_durationOf(std::move(durationOf))
{
    m_timer.setSingleShot(true);
    // A coarse timer could keep a 3-second message up to 5 % longer.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SnackBarQueue::closeCurrent);
}

SnackBarQueue *SnackBarQueue::instance()
{
    static SnackBarQueue queue(nullptr);
    return &queue;
}

SnackBarQueue *SnackBarQueue::create(QQmlEngine *, QJSEngine *)
{
    SnackBarQueue *queue = instance();
    // The queue is a function-local static, so the JavaScript garbage collector must not delete
    // it.
    QJSEngine::setObjectOwnership(queue, QJSEngine::CppOwnership);
    return queue;
}

void SnackBarQueue::show(const QString &text, Type type)
{
    m_pending.push_back({text, type});
    if (m_showing) {
        Q_EMIT pendingCountChanged();
        return;
    }
    showNext();
}

void SnackBarQueue::showNext()
{
    if (m_pending.empty()) {
        // m_showing is still true when closeCurrent() gets here, so going idle is announced once;
        // m_current keeps the old message, which text() and isError() then hide.
        if (m_showing) {
            m_showing = false;
            Q_EMIT currentChanged();
        }
        return;
    }
    m_current = m_pending.front();
    m_pending.pop_front();
    m_showing = true;
    // 24 hours in milliseconds still fits the timer's int.
    m_timer.start(m_durationOf(m_current.type));
    Q_EMIT currentChanged();
    Q_EMIT pendingCountChanged();
}

void SnackBarQueue::closeCurrent()
{
    if (!m_showing)
        return;
    // With nothing waiting, showNext() does not restart the timer, which would otherwise run on.
    m_timer.stop();
    showNext();
}

void SnackBarQueue::clear()
{
    m_pending.clear();
    m_timer.stop();
    m_showing = false;
    Q_EMIT currentChanged();
    Q_EMIT pendingCountChanged();
}

void showSnackBar(QObject *, const QString &text, SnackBarType type)
{
    SnackBarQueue::instance()->show(text, type);
}

} // namespace kiosk
