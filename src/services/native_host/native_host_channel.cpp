// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/native_host/native_host_channel.h"

#include "utils/async/completer.h"

#include <QPointer>

namespace kiosk {

QString NativeHostException::toString() const
{
    return typeName() + u"(" + m_code + u", " + m_message + u")";
}

QString NativeHostChannel::channelName()
{
    return QStringLiteral("tessaro.example/kiosk2/native");
}

NativeHostChannel::NativeHostChannel(QObject *parent)
    : QObject(parent)
    , m_handlerInstalled(std::make_unique<Completer<void>>())
{
}

NativeHostChannel::~NativeHostChannel() = default;

void NativeHostChannel::setMethodCallHandler(MethodCallHandler handler)
{
    m_handler = std::move(handler);
    // An empty handler removes the current one without releasing the waiting calls.
    if (m_handler)
        m_handlerInstalled->complete();
}

QCoro::Task<QVariant> NativeHostChannel::handleCallFromHost(MethodCall call)
{
    QPointer<NativeHostChannel> self(this);
    if (!m_handler) {
        // Held by the frame, so the wait survives the channel; a channel destroyed first
        // abandons its completer and the wait fails.
        const Awaitable<void> installed = m_handlerInstalled->awaitable();
        // Both ways out of the wait take this back, but only while the channel still exists.
        ++m_waiting;
        try {
            co_await installed;
        } catch (...) {
            if (self)
                --self->m_waiting;
            throw;
        }
        if (self)
            --self->m_waiting;
        // The handler may have been removed, or the channel destroyed, between completion and this
        // resumption.
        if (!self || !self->m_handler)
            throw NativeHostException(QStringLiteral("unavailable"), QStringLiteral("the program's channel is closed"));
    }
    co_return self->m_handler(call);
}

} // namespace kiosk
