// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/native_host/native_host_socket.h"

#include "services/native_host/native_host_channel.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kiosk {

// For "/run/user/1000" and user id 1000, the lock becomes "instance.lock" in a directory under it
// whose name ends in 1000. The same effective id is checked as the owner in prepare().
NativeHostSocketLocation NativeHostSocketLocation::under(const QString &runtimeDir)
{
    NativeHostSocketLocation location;
    location.privateDir = QDir(runtimeDir).absoluteFilePath(u"tessaro-kiosk-" + QString::number(geteuid()));
    location.socketPath = location.privateDir + u'/' + NativeHostChannel::channelName();
    location.lockPath = location.privateDir + u"/instance.lock";
    return location;
}

NativeHostSocketLocation NativeHostSocketLocation::forCurrentUser()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return under(runtime);
    // The temporary directory is usually shared between users, so the id in the directory's name
    // keeps their instances apart.
    return under(QDir::tempPath());
}

bool NativeHostSocketLocation::prepare(QString *error) const
{
    const QByteArray dir = QFile::encodeName(privateDir);
    // An existing entry is normal after an earlier run, so EEXIST is no failure; the checks below
    // decide whether it can be used.
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST) {
        *error = u"Cannot create " + privateDir + u": " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    // Unlike stat(), lstat() does not follow a link, so a link to a directory fails the S_ISDIR
    // test.
    if (::lstat(dir.constData(), &info) != 0) {
        *error = u"Cannot inspect " + privateDir + u": " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *error = privateDir + u" is not a directory";
        return false;
    }
    if (info.st_uid != geteuid()) {
        *error = privateDir + u" belongs to another user";
        return false;
    }
    // 077 selects the group and other bits: 0755 leaves 055 and is narrowed, while 0700 leaves 0
    // and needs no chmod.
    if ((info.st_mode & 077) != 0 && ::chmod(dir.constData(), 0700) != 0) {
        *error = u"Cannot restrict " + privateDir + u": " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The channel's name may itself contain a slash, which puts the socket deeper than privateDir.
    // The missing levels are made only after the private directory has passed its checks.
    const QString socketDir = QFileInfo(socketPath).absolutePath();
    if (!QDir().mkpath(socketDir)) {
        *error = u"Cannot create " + socketDir;
        return false;
    }
    return true;
}

} // namespace kiosk
