// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/kiosk_platform_service.h"

#include <QPointer>

namespace kiosk {

class NativeHostChannel;

// The KioskPlatformService over the native host channel.
class DesktopPlatformService : public KioskPlatformService {
public:
    explicit DesktopPlatformService(NativeHostChannel *channel);

    // Calls "getLoggedInUserName" on the channel; an answer that is not text fails with
    // NativeHostException "badAnswer".
    QCoro::Task<QString> getLoggedInUserName() override;

private:
    QPointer<NativeHostChannel> m_channel;
};

} // namespace kiosk
