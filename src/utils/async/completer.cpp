// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/async/completer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kiosk {

QString CompleterAbandonedError::typeName() const
{
    return QStringLiteral("CompleterAbandonedError");
}

QString CompleterAbandonedError::toString() const
{
    return QStringLiteral("CompleterAbandonedError: the awaited operation was abandoned");
}

namespace {

// How many functions postToEventLoop has queued that have not run yet.
int queuedCount = 0;

} // namespace

namespace detail {

void postToEventLoop(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        fn();
        return;
    }
    ++queuedCount;
    QMetaObject::invokeMethod(
        app,
        [fn = std::move(fn)] {
            --queuedCount;
            fn();
        },
        Qt::QueuedConnection);
}

} // namespace detail

void runQueuedCompletions()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Each round delivers what is queued now; what the resumed waiters queue comes next round.
    constexpr int maxRounds = 1000;
    for (int round = 0; round < maxRounds && queuedCount > 0; ++round)
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}
} // namespace kiosk
