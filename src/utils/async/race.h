// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/async/completer.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Races a wait against a time limit and/or an interrupt (a cancel token's awaitable).
//
// The result is the source's value, or nullopt when the limit or the interrupt came first;
// a failure of the source is rethrown. Whatever loses is let go at once: the timer is
// stopped and the listeners on awaitables are removed, so a long-lived interrupt (a cancel
// token kept by a screen for its whole life) does not collect one listener per wait. A
// QCoro::Task that loses cannot be stopped; it runs on and its result is dropped.
// An interrupt whose Completer is destroyed without completing simply never fires.

namespace kiosk {

template<typename T>
using RaceResult = std::optional<detail::CompletionValue<T>>;

namespace detail {

template<typename T>
class RaceCore {
public:
    Completer<RaceResult<T>> done;

    void win(RaceResult<T> result)
    {
        if (done.complete(std::move(result)))
            letGo();
    }
    void fail(std::exception_ptr error)
    {
        if (done.completeWithError(std::move(error)))
            letGo();
    }
    bool settled() const { return done.isCompleted(); }

    void startTimer(std::chrono::milliseconds timeout)
    {
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        // A time limit is a promise not to give up sooner: a coarse timer may fire up to 5%
        // early (half a second of a ten-second limit).
        m_timer->setTimerType(Qt::PreciseTimer);
        // The timer belongs to this core, so the raw pointer cannot outlive it.
        m_timer->callOnTimeout([this] {
            // A source that completed before the limit ran out wins, even when its delivery
            // is still queued behind this timer in the same turn of the event loop.
            if (!(takeReadySource && takeReadySource()))
                win(std::nullopt);
        });
        m_timer->start(timeout);
    }

    // Settles the race from an awaitable source that has already completed; false when it
    // has not. Only awaitables can tell: a task's result is there only once it is delivered.
    std::function<bool()> takeReadySource;

    template<typename U>
    void listen(const Awaitable<U> &awaitable, std::function<void()> onCompleted)
    {
        const auto id = awaitable.addListener(std::move(onCompleted));
        m_detach.push_back([awaitable, id] { awaitable.removeListener(id); });
    }

private:
    void letGo()
    {
        if (m_timer)
            m_timer->stop();
        for (auto &detach : std::exchange(m_detach, {}))
            detach();
    }

    std::unique_ptr<QTimer> m_timer;
    std::vector<std::function<void()>> m_detach;
};

template<typename T>
QCoro::Task<void> feedRace(QCoro::Task<T> task, std::weak_ptr<RaceCore<T>> weakCore)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            if (auto core = weakCore.lock())
                core->win(std::monostate{});
        } else {
            auto value = co_await task;
            if (auto core = weakCore.lock())
                core->win(std::move(value));
        }
    } catch (...) {
        if (auto core = weakCore.lock())
            core->fail(std::current_exception());
    }
}

template<typename T>
void attachSource(const std::shared_ptr<RaceCore<T>> &core, QCoro::Task<T> &&task)
{
    feedRace<T>(std::move(task), core);
}

template<typename T>
void attachSource(const std::shared_ptr<RaceCore<T>> &core, const Awaitable<T> &awaitable)
{
    std::weak_ptr<RaceCore<T>> weakCore = core;
    auto onCompleted = [weakCore, awaitable] {
        auto c = weakCore.lock();
        if (!c)
            return;
        try {
            c->win(RaceResult<T>(awaitable.result()));
        } catch (...) {
            c->fail(std::current_exception());
        }
    };
    if (awaitable.isCompleted()) {
        onCompleted();
        return;
    }
    core->takeReadySource = [awaitable, onCompleted] {
        if (!awaitable.isCompleted())
            return false;
        onCompleted();
        return true;
    };
    core->listen(awaitable, std::move(onCompleted));
}

template<typename T, typename Source>
QCoro::Task<RaceResult<T>> race(Source source, std::optional<std::chrono::milliseconds> timeout,
                                std::optional<Awaitable<void>> interrupt)
{
    auto core = std::make_shared<RaceCore<T>>();
    if (interrupt) {
        if (interrupt->isCompleted() && !interrupt->hasError()) {
            core->win(std::nullopt);
        } else if (!interrupt->isCompleted()) {
            std::weak_ptr<RaceCore<T>> weakCore = core;
            const Awaitable<void> signal = *interrupt;
            core->listen(signal, [weakCore, signal] {
                auto c = weakCore.lock();
                if (c && !signal.hasError())
                    c->win(std::nullopt);
            });
        }
    }
    if (timeout && !core->settled())
        core->startTimer(*timeout);
    // A task is always attached, even after the interrupt has won, so that it is not
    // destroyed half-way; it then runs on detached and its result is dropped.
    attachSource<T>(core, std::move(source));
    co_return co_await core->done.awaitable();
}

} // namespace detail

// Waits for source for at most timeout; nullopt when the time ran out first.
template<typename T>
QCoro::Task<RaceResult<T>> raceWithTimeout(QCoro::Task<T> source, std::chrono::milliseconds timeout)
{
    return detail::race<T>(std::move(source), timeout, std::nullopt);
}
template<typename T>
QCoro::Task<RaceResult<T>> raceWithTimeout(Awaitable<T> source, std::chrono::milliseconds timeout)
{
    return detail::race<T>(std::move(source), timeout, std::nullopt);
}

// Waits for source unless interrupt completes first (nullopt then). An interrupt that has
// already completed wins even over a source that is ready too.
template<typename T>
QCoro::Task<RaceResult<T>> raceWithInterrupt(QCoro::Task<T> source, Awaitable<void> interrupt)
{
    return detail::race<T>(std::move(source), std::nullopt, std::move(interrupt));
}
template<typename T>
QCoro::Task<RaceResult<T>> raceWithInterrupt(Awaitable<T> source, Awaitable<void> interrupt)
{
    return detail::race<T>(std::move(source), std::nullopt, std::move(interrupt));
}

} // namespace kiosk
