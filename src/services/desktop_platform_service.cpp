// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/desktop_platform_service.h"

#include "services/native_host/desktop_native_host_channel.h"

namespace kiosk {

DesktopPlatformService::DesktopPlatformService(NativeHostChannel *channel) : m_channel(channel) {}

QCoro::Task<QString> DesktopPlatformService::getLoggedInUserName()
{
    // The QPointer turns null when the channel is destroyed, so this covers a channel that has
    // gone as well as one never given.
    if (!m_channel)
        throw NativeHostException(QStringLiteral("unavailable"), QStringLiteral("no native host channel"));
    const QVariant answer =
        co_await m_channel->invokeMethod(QString::fromLatin1(DesktopNativeHostChannel::getLoggedInUserNameMethod));
    // toString() would quietly turn a number into text and null into an empty name.
    if (answer.typeId() != QMetaType::QString)
        throw NativeHostException(QStringLiteral("badAnswer"),
                                  u"getLoggedInUserName answered with " + QString::fromLatin1(answer.typeName() ? answer.typeName() : "null")
                                      + u" instead of text");
    co_return answer.toString();
}

} // namespace kiosk
