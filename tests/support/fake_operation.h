// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/awaitable_or_cancelled.h"
#include "api/cancel_token.h"
#include "api/server_api_exception.h"
#include "utils/async/completer.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace kiosk::test {

// One operation of a fake service whose answer the test decides: a value for every call,
// a failure for every call, or each call held until the test ends it (completeNext /
// failNext, oldest first). Until told otherwise it fails with
// ServerApiException("not faked: <name>"). Every call is counted with its cancel token; a
// call given a token ends with ServerApiCancelledException as soon as the token is
// cancelled, as the daemon API's operations do, and what the test gives it later is lost.
template<typename T>
class FakeOperation {
public:
    using Value = kiosk::detail::CompletionValue<T>;

    explicit FakeOperation(QString name) : m_name(std::move(name)) {}

    void answerWith(Value value)
        requires(!std::is_void_v<T>)
    {
        m_mode = Mode::answer;
        m_value = std::move(value);
    }
    void answer()
        requires std::is_void_v<T>
    {
        m_mode = Mode::answer;
        m_value = Value{};
    }
    template<typename E> void failWith(E error)
    {
        m_mode = Mode::fail;
        m_error = std::make_exception_ptr(std::move(error));
    }
    void hold() { m_mode = Mode::hold; }

    int callCount() const { return int(m_tokens.size()); }
    // The token of each call, in call order (null for a call without one).
    const QList<CancelTokenPtr> &tokens() const { return m_tokens; }
    // Calls waiting for the test, their waiter cancelled or not.
    int heldCount() const { return int(m_held.size()); }

    // Ends the oldest held call; false when none is held.
    bool completeNext(Value value)
        requires(!std::is_void_v<T>)
    {
        auto completer = takeHeld();
        return completer && completer->complete(std::move(value));
    }
    bool completeNext()
        requires std::is_void_v<T>
    {
        auto completer = takeHeld();
        return completer && completer->complete();
    }
    template<typename E> bool failNext(E error)
    {
        auto completer = takeHeld();
        return completer && completer->completeWithError(std::move(error));
    }

    QCoro::Task<T> call(CancelTokenPtr token)
    {
        m_tokens.append(token);
        auto completer = std::make_unique<Completer<T>>();
        const Awaitable<T> awaitable = completer->awaitable();
        switch (m_mode) {
        case Mode::notFaked:
            completer->completeWithError(ServerApiException(u"not faked: " + m_name));
            break;
        case Mode::answer:
            if constexpr (std::is_void_v<T>)
                completer->complete();
            else
                completer->complete(*m_value);
            break;
        case Mode::fail:
            completer->completeWithError(m_error);
            break;
        case Mode::hold:
            m_held.push_back(std::move(completer));
            break;
        }
        // A completed completer may go: its awaitable keeps the outcome.
        return run(std::move(token), awaitable);
    }

private:
    enum class Mode { notFaked, answer, fail, hold };

    static QCoro::Task<T> run(CancelTokenPtr token, Awaitable<T> awaitable)
    {
        if constexpr (std::is_void_v<T>)
            co_await awaitableOrCancelled(std::move(token), awaitable);
        else
            co_return co_await awaitableOrCancelled(std::move(token), awaitable);
    }

    std::unique_ptr<Completer<T>> takeHeld()
    {
        if (m_held.empty())
            return nullptr;
        auto completer = std::move(m_held.front());
        m_held.pop_front();
        return completer;
    }

    QString m_name;
    Mode m_mode = Mode::notFaked;
    std::optional<Value> m_value;
    std::exception_ptr m_error;
    QList<CancelTokenPtr> m_tokens;
    std::deque<std::unique_ptr<Completer<T>>> m_held;
};

} // namespace kiosk::test
