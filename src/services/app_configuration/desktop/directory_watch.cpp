// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/directory_watch.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/inotify.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kiosk {

namespace {

constexpr uint32_t fileEvents = IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr uint32_t watchEvents = fileEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

DirectoryWatch::DirectoryWatch(QString directory, QString fileName, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_fileName(QFile::encodeName(fileName))
{
}

DirectoryWatch::~DirectoryWatch()
{
    closeWatch();
}

DirectoryWatch::StartResult DirectoryWatch::start()
{
    closeWatch();
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        m_errorString = QString::fromLocal8Bit(std::strerror(errno));
        return StartResult::Failed;
    }
    if (!addWatch())
        return abandonWatch();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryWatch::readEvents);
    return StartResult::Watching;
}

bool DirectoryWatch::addWatch()
{
    m_watchDescriptor = inotify_add_watch(m_fd, QFile::encodeName(m_directory).constData(), watchEvents);
    return m_watchDescriptor >= 0;
}

DirectoryWatch::StartResult DirectoryWatch::abandonWatch()
{
    const int error = errno;
    closeWatch();
    m_errorString = QString::fromLocal8Bit(std::strerror(error));
    return error == ENOENT || error == ENOTDIR ? StartResult::DirectoryMissing : StartResult::Failed;
}

void DirectoryWatch::closeWatch()
{
    if (m_notifier) {
        // This may run inside the notifier's own signal, so it is disabled now and
        // deleted later.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_fd >= 0)
        ::close(m_fd); // also drops the watch
    m_fd = -1;
    m_watchDescriptor = -1;
}

void DirectoryWatch::readEvents()
{
    int fileEventCount = 0;
    bool watchEnded = false;
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break; // EAGAIN: all read
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                ++fileEventCount; // events were lost; one of them may have been ours
                continue;
            }
            if (event->wd != m_watchDescriptor)
                continue; // left over from a watch that was replaced
            if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                watchEnded = true;
                continue;
            }
            if ((event->mask & fileEvents) && event->len > 0 && std::strcmp(event->name, m_fileName.constData()) == 0)
                ++fileEventCount;
        }
    }

    QPointer<DirectoryWatch> self(this);
    for (int i = 0; i < fileEventCount; ++i) {
        Q_EMIT fileEvent();
        if (!self || !isWatching())
            return; // a listener stopped or deleted the watch
    }

    if (watchEnded) {
        // A watch that follows a moved directory would report on the wrong place, so the
        // old one goes and the path is watched anew.
        inotify_rm_watch(m_fd, m_watchDescriptor);
        if (!addWatch())
            Q_EMIT ended(abandonWatch());
    }
}

} // namespace kiosk
