// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace kiosk::test {

// Records how a coroutine ended, so a test can start it, drive the event loop
// (QTRY_VERIFY(outcome->finished)) and then look at the value or the failure, without a
// nested event loop that would hang on a task that never ends.
template<typename T>
struct TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    bool finished = false;
    std::optional<Value> value;
    std::exception_ptr error;

    // True when the task failed with an exception of type E (or a subclass).
    template<typename E> bool failedWith() const
    {
        if (!error)
            return false;
        try {
            std::rethrow_exception(error);
        } catch (const E &) {
            return true;
        } catch (...) {
            return false;
        }
    }
};

namespace detail {
template<typename T>
QCoro::Task<void> watch(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome->value.emplace();
        } else {
            outcome->value.emplace(co_await task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
}
} // namespace detail

template<typename T>
std::shared_ptr<TaskOutcome<T>> observe(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<TaskOutcome<T>>();
    detail::watch<T>(std::move(task), outcome);
    return outcome;
}

} // namespace kiosk::test
