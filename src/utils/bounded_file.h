// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kiosk {

// The contents of a file that comes from outside the program (configuration, branding), or
// why it was not read. Only a regular file is read: the type is checked on the opened file
// (opened without blocking, so a pipe in its place never holds up the caller), and so is the
// size, before and while reading; a file larger than `maxBytes` is refused whole.
struct BoundedFileRead {
    std::optional<QByteArray> bytes;
    // Set when `bytes` is not: what was wrong ("not a regular file", "larger than ... bytes",
    // or the system's error text, such as "No such file or directory").
    QString error;
    // The file was not there at all.
    bool missing = false;
    // Something other than a readable regular file within the bound stands there (a pipe,
    // a device, a directory, a file too large).
    bool refused = false;
};

BoundedFileRead readBoundedRegularFile(const QString &path, qint64 maxBytes);

} // namespace kiosk
