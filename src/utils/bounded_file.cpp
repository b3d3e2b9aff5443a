// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/bounded_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiosk {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

BoundedFileRead failure(QString error, bool missing = false)
{
    BoundedFileRead read;
    read.error = std::move(error);
    read.missing = missing;
    return read;
}

BoundedFileRead refusal(QString error)
{
    BoundedFileRead read = failure(std::move(error));
    read.refused = true;
    return read;
}

QString tooLarge(qint64 maxBytes)
{
    return u"the file is larger than " + QString::number(maxBytes) + u" bytes";
}

} // namespace

BoundedFileRead readBoundedRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // A device is not even opened (opening one may do something); the type is checked again
    // on the opened file, which is what is read.
    struct stat before {};
    if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return refusal(QStringLiteral("not a regular file"));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return failure(systemError(error), error == ENOENT);
    }
    const struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failure(systemError(errno));
    if (!S_ISREG(status.st_mode))
        return refusal(QStringLiteral("not a regular file"));
    if (status.st_size > maxBytes)
        return refusal(tooLarge(maxBytes));

    // The file may grow while it is read: no more than one byte past the bound is read.
    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return refusal(tooLarge(maxBytes));
            bytes.resize(qMin<qint64>(maxBytes + 1, qMax<qint64>(2 * bytes.size(), 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure(systemError(errno));
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return refusal(tooLarge(maxBytes));
    bytes.truncate(filled);
    BoundedFileRead read;
    read.bytes = std::move(bytes);
    return read;
}

} // namespace kiosk
