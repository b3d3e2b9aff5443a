// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/native_host/native_host_channel.h"

namespace kiosk {

// The native host realised inside this program: the host's answers come from the operating
// system, and other processes of the same user reach the program's handler through the
// per-user socket of NativeHostServer (a second start asking for the window, say).
class DesktopNativeHostChannel : public NativeHostChannel {
    Q_OBJECT
public:
    static constexpr auto getLoggedInUserNameMethod = "getLoggedInUserName";

    using NativeHostChannel::NativeHostChannel;

    // "getLoggedInUserName" yields the account name of the effective user; any other method
    // fails with NativeHostException "notImplemented".
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) override;

    // The account name of the effective user from the user database; fails with
    // NativeHostException "unavailable" when the database has no entry for it.
    static QString loggedInUserName();
};

} // namespace kiosk
