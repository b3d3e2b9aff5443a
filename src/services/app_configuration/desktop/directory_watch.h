// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace kiosk {

// Watches one directory (not recursively) through inotify and reports, one signal per
// kernel event, every event that concerns one file name in it: created, written, attributes
// changed, deleted, or moved away from or onto that name. Each event is reported on its
// own; nothing is merged here (the kernel itself folds identical back-to-back events).
//
// When the kernel ends the watch (the directory was deleted, moved or unmounted) a new
// watch of the same path is started at once. A watch that cannot start, because the path
// is not a directory, ends the watch for good: ended() is emitted and nothing follows.
class DirectoryWatch : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Watching, DirectoryMissing, Failed };

    DirectoryWatch(QString directory, QString fileName, QObject *parent = nullptr);
    ~DirectoryWatch() override;

    // Starts watching. On Failed, errorString() tells why.
    StartResult start();
    bool isWatching() const { return m_fd >= 0; }
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    // One event for the file (or a lost-events notice from the kernel, which may hide one).
    void fileEvent();
    // The watch ended and could not be renewed; carries the reason of start().
    void ended(kiosk::DirectoryWatch::StartResult reason);

private:
    void readEvents();
    bool addWatch();
    // After a failed addWatch(): closes the watch, keeps errno's text and tells why.
    StartResult abandonWatch();
    void closeWatch();

    QString m_directory;
    QByteArray m_fileName;
    int m_fd = -1;
    int m_watchDescriptor = -1;
    QSocketNotifier *m_notifier = nullptr;
    QString m_errorString;
};

} // namespace kiosk
