// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// Where the per-user socket of the native host channel lives:
//   <runtime dir>/tessaro-kiosk-<uid>/<channel name>
// so the socket's path ends in the channel's name ("…/kiosk2/native"). The runtime dir is
// $XDG_RUNTIME_DIR when that names a directory, otherwise the temporary directory. The
// private directory "tessaro-kiosk-<uid>" is kept accessible to its user only, so no other
// account can reach the channel or plant a socket or lock file of its own there.
struct NativeHostSocketLocation {
    QString privateDir;
    QString socketPath;
    QString lockPath;

    static NativeHostSocketLocation forCurrentUser();
    static NativeHostSocketLocation under(const QString &runtimeDir);

    // Creates the directories of the socket path. The private directory must be a real
    // directory (not a link) owned by the effective user; its mode is narrowed to 0700.
    // False with the reason in *error otherwise.
    bool prepare(QString *error) const;
};

} // namespace kiosk
