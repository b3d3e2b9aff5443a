// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/native_host/desktop_native_host_channel.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kiosk {

QString DesktopNativeHostChannel::loggedInUserName()
{
    const uid_t uid = geteuid();
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system states no limit, so a starting size is chosen here.
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    passwd entry{};
    passwd *found = nullptr;
    int rc = 0;
    // The buffer doubles while it is too small: from 16384, six doublings reach 1048576, the last
    // size tried before ERANGE becomes a failure.
    while ((rc = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // A zero rc with a null result means the user has no entry.
    if (rc != 0 || !found || !found->pw_name)
        throw NativeHostException(QStringLiteral("unavailable"),
                                  u"no user name for uid " + QString::number(uid)
                                      + (rc != 0 ? u": " + QString::fromLocal8Bit(std::strerror(rc)) : QString()));
    // pw_name points into buffer, so it is copied before the buffer is freed.
    return QString::fromLocal8Bit(found->pw_name);
}

QCoro::Task<QVariant> DesktopNativeHostChannel::invokeMethod(QString method, QVariant arguments)
{
    Q_UNUSED(arguments);
    if (method == QLatin1String(getLoggedInUserNameMethod))
        co_return QVariant(loggedInUserName());
    throw NativeHostException(QStringLiteral("notImplemented"), u"the host has no method \"" + method + u"\"");
}

} // namespace kiosk
