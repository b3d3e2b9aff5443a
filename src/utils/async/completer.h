// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A completion source and its awaitable: the one building block behind every wait of the
// program (first controller state, credential, daemon answers, cancel tokens).
//
// Delivery rule: whoever waits is resumed from the event loop, never from inside
// complete(). A completion therefore never runs foreign code on the completer's call stack,
// so the code that completes (a socket handler, say) may keep working on its own data
// structures afterwards, even when a waiter reacts by changing them.

namespace kiosk {

// Raised in whoever awaits a completion whose Completer was destroyed before completing.
class CompleterAbandonedError : public Error {
public:
    QString typeName() const override;
    QString toString() const override;
};

template<typename T> class Awaitable;
template<typename T> class Completer;

namespace detail {

// Runs fn from the event loop of the application (queued); runs it at once when there is
// no application object, so that plain code without an event loop still works.
void postToEventLoop(std::function<void()> fn);

} // namespace detail

// Runs, here and now, what postToEventLoop has queued and not yet run, and what that queues
// in turn, until nothing is left (or a bound is reached, against waiters that wait again for
// ever). For the end of a program or a test, after the objects whose destruction abandoned
// their completions are gone: the event loop does not turn again, so without this every
// coroutine still waiting on one of them would stay suspended, and its frame, and the
// abandonment error it holds, would never be freed. Each waiter resumes once more, finds
// its owner gone (its QPointer guard is null by now) and ends.
void runQueuedCompletions();

namespace detail {

template<typename T>
using CompletionValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
class CompletionState : public std::enable_shared_from_this<CompletionState<T>> {
public:
    using Value = CompletionValue<T>;
    using ListenerId = std::uint64_t;

    bool isCompleted() const { return m_done; }
    bool hasError() const { return m_error != nullptr; }
    std::exception_ptr error() const { return m_error; }

    bool setValue(Value value)
    {
        if (m_done)
            return false;
        m_value.emplace(std::move(value));
        finish();
        return true;
    }

    bool setError(std::exception_ptr error)
    {
        if (m_done)
            return false;
        m_error = std::move(error);
        finish();
        return true;
    }

    // The value, or the stored failure rethrown. Only to be called once completed.
    const Value &get() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }

    // Listeners run once, from the event loop, after completion; one added to a completed
    // state runs on the next turn of the loop. Removing a listener before it ran drops it.
    ListenerId addListener(std::function<void()> listener)
    {
        const ListenerId id = ++m_nextId;
        m_listeners.push_back({id, std::move(listener)});
        if (m_done)
            scheduleDelivery();
        return id;
    }

    void removeListener(ListenerId id)
    {
        std::erase_if(m_listeners, [id](const Listener &l) { return l.id == id; });
    }

    std::size_t listenerCount() const { return m_listeners.size(); }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> run;
    };

    void finish()
    {
        m_done = true;
        if (!m_listeners.empty())
            scheduleDelivery();
    }

    void scheduleDelivery()
    {
        if (m_deliveryScheduled)
            return;
        m_deliveryScheduled = true;
        postToEventLoop([self = this->shared_from_this()] { self->deliver(); });
    }

    void deliver()
    {
        m_deliveryScheduled = false;
        // One at a time from the front: a listener may remove (or add) others while we run.
        while (!m_listeners.empty()) {
            Listener next = std::move(m_listeners.front());
            m_listeners.erase(m_listeners.begin());
            next.run();
        }
    }

    bool m_done = false;
    bool m_deliveryScheduled = false;
    std::optional<Value> m_value;
    std::exception_ptr m_error;
    ListenerId m_nextId = 0;
    std::vector<Listener> m_listeners;
};

} // namespace detail

// The waiting side of a Completer. Cheap to copy; every copy sees the same completion.
// Any number of coroutines may co_await it; each gets a copy of the value (or the failure).
template<typename T>
class Awaitable {
public:
    using Value = detail::CompletionValue<T>;
    using ListenerId = typename detail::CompletionState<T>::ListenerId;

    bool isCompleted() const { return m_state->isCompleted(); }
    bool hasError() const { return m_state->hasError(); }

    // The value (or the failure rethrown); only once completed.
    const Value &result() const { return m_state->get(); }

    // Calls listener once, from the event loop, when (or, if already, after) it completed.
    ListenerId addListener(std::function<void()> listener) const { return m_state->addListener(std::move(listener)); }
    void removeListener(ListenerId id) const { m_state->removeListener(id); }
    std::size_t listenerCount() const { return m_state->listenerCount(); }

    auto operator co_await() const noexcept
    {
        struct Awaiter {
            std::shared_ptr<detail::CompletionState<T>> state;
            bool await_ready() const noexcept { return state->isCompleted(); }
            void await_suspend(std::coroutine_handle<> waiter) const
            {
                state->addListener([waiter] { waiter.resume(); });
            }
            T await_resume() const
            {
                if constexpr (std::is_void_v<T>)
                    state->get();
                else
                    return state->get();
            }
        };
        return Awaiter{m_state};
    }

private:
    friend class Completer<T>;
    explicit Awaitable(std::shared_ptr<detail::CompletionState<T>> state) : m_state(std::move(state)) {}

    std::shared_ptr<detail::CompletionState<T>> m_state;
};

// The completing side: completes its awaitable once. A second completion (of either kind)
// is a harmless no-op that returns false. Destroying a Completer that has not completed
// fails its awaitable with CompleterAbandonedError, so no waiter is left hanging forever.
template<typename T = void>
class Completer {
public:
    using Value = detail::CompletionValue<T>;

    Completer() : m_state(std::make_shared<detail::CompletionState<T>>()) {}
    Completer(const Completer &) = delete;
    Completer &operator=(const Completer &) = delete;
    Completer(Completer &&other) noexcept = default;
    Completer &operator=(Completer &&other) noexcept
    {
        if (this != &other) {
            abandon();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~Completer() { abandon(); }

    bool complete(Value value)
        requires(!std::is_void_v<T>)
    {
        return m_state->setValue(std::move(value));
    }
    bool complete()
        requires std::is_void_v<T>
    {
        return m_state->setValue(std::monostate{});
    }
    bool completeWithError(std::exception_ptr error) { return m_state->setError(std::move(error)); }
    template<typename E> bool completeWithError(E error) { return completeWithError(std::make_exception_ptr(std::move(error))); }

    bool isCompleted() const { return m_state->isCompleted(); }
    Awaitable<T> awaitable() const { return Awaitable<T>(m_state); }

private:
    void abandon()
    {
        if (m_state && !m_state->isCompleted())
            m_state->setError(std::make_exception_ptr(CompleterAbandonedError{}));
    }

    std::shared_ptr<detail::CompletionState<T>> m_state;
};

} // namespace kiosk
