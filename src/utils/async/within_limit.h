// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/async/completer.h"
#include "utils/error.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace kiosk {

// `task`'s value, or none when it failed or `limit` passed first; `*error` then says why.
// The task runs on when the time is up; its late result is dropped (and `error` is not
// touched any more, so it may be gone by then).
template<typename T>
QCoro::Task<std::optional<T>> withinLimit(QCoro::Task<T> task, std::chrono::milliseconds limit, QString *error)
{
    auto result = std::make_shared<Completer<std::optional<T>>>();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, [result] { result->complete(std::nullopt); });
    timer.start(limit);
    [](QCoro::Task<T> running, std::shared_ptr<Completer<std::optional<T>>> done, QString *why) -> QCoro::Task<void> {
        try {
            T value = co_await std::move(running);
            done->complete(std::move(value));
        } catch (const Error &failure) {
            if (!done->isCompleted())
                *why = failure.toString();
            done->complete(std::nullopt);
        } catch (const std::exception &failure) {
            if (!done->isCompleted())
                *why = QString::fromUtf8(failure.what());
            done->complete(std::nullopt);
        }
    }(std::move(task), result, error);
    std::optional<T> value = co_await result->awaitable();
    if (!value && error->isEmpty())
        *error = QStringLiteral("no answer within %1 ms").arg(limit.count());
    co_return value;
}

} // namespace kiosk
