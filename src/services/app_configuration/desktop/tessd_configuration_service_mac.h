// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/desktop/plist_parsing.h"
#include "services/app_configuration/desktop/tessd_configuration_service.h"

#include <QByteArrayView>
#include <QString>

namespace kiosk {

class DirectoryWatch;

// The daemon's configuration path: KIOSK_TESSD_CONFIG when set and not empty, otherwise
// "/usr/local/etc/tessd.plist".
QString tessdConfigurationPath();

// Reads the daemon's property-list file, binary or XML, anew on every getConfiguration().
// The key-value map exists only while a read runs. onUpdate follows the file through a
// watch of its directory: every kernel event for the file name gives one fresh read and
// one record, with no merging (one save may give two equal records). A file that is there
// but cannot be used gives a warning and no record, so the configuration in force stays; a
// file that is gone gives the defaults.
class TessdConfigurationServiceMac : public TessdConfigurationService {
    Q_OBJECT
public:
    static constexpr QByteArrayView magic = "bplist";
    // Only a regular file up to this size is read (opened without blocking); anything else
    // is refused with a warning naming the file, and the defaults apply as for a broken one.
    static constexpr qint64 maxConfigurationBytes = 4 * 1024 * 1024;

    // The path is taken from tessdConfigurationPath() when the reader is made.
    explicit TessdConfigurationServiceMac(QObject *parent = nullptr);
    ~TessdConfigurationServiceMac() override;

    const QString &path() const { return m_path; }

    static bool isBinaryPlist(QByteArrayView bytes);

    // The file's top-level dictionary. Throws ConfigReaderException when the file cannot
    // be read, is not UTF-8 (XML form), cannot be parsed, or does not hold a dictionary.
    ConfigValueMap readPlistAsMap() const;

    // True while a directory watch is running for onUpdate's receivers.
    bool isWatching() const { return m_watch != nullptr; }

protected:
    void open() override;
    ConfigValue lookup(const QString &key) const override;
    void close() noexcept override;

    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void startWatch();
    void stopWatch();
    void onFileEvent();
    void logWatchEnd(int reason, const QString &errorString, const QString &directory);

    QString m_path;
    ConfigValueMap m_map;
    DirectoryWatch *m_watch = nullptr;
};

} // namespace kiosk
