// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"

#include "services/app_configuration/desktop/config_reader_exception.h"
#include "services/app_configuration/desktop/directory_watch.h"
#include "services/app_configuration/desktop/strict_utf8.h"
#include "utils/bounded_file.h"
#include "utils/logging.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>


namespace kiosk {

namespace {

constexpr QByteArrayView utf8ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

QString tessdConfigurationPath()
{
    // An unset variable and one set to nothing both come back as an empty string, so both lead to
    // the default path.
    const QString override = qEnvironmentVariable("KIOSK_TESSD_CONFIG");
    return override.isEmpty() ? QStringLiteral("/usr/local/etc/tessd.plist") : override;
}

TessdConfigurationServiceMac::TessdConfigurationServiceMac(QObject *parent)
    : TessdConfigurationService(parent)
    , m_path(tessdConfigurationPath())
{
}

TessdConfigurationServiceMac::~TessdConfigurationServiceMac() = default;

bool TessdConfigurationServiceMac::isBinaryPlist(QByteArrayView bytes)
{
    // The size test must come first, because first(n) requires at least n bytes. An empty or
    // three-byte file is therefore not binary and goes on to the XML branch.
    return bytes.size() >= magic.size() && bytes.first(magic.size()) == magic;
}

ConfigValueMap TessdConfigurationServiceMac::readPlistAsMap() const
{
    BoundedFileRead read = readBoundedRegularFile(m_path, maxConfigurationBytes);
    if (!read.bytes) {
        if (read.refused)
            logger().w(u"Refusing the configuration file " + m_path + u": " + read.error);
        throw ConfigReaderException(QStringLiteral("Failed to read configuration file at ") + m_path
                                    + QStringLiteral(": ") + read.error);
    }
    QByteArray bytes = std::move(*read.bytes);

    PlistPtr root;
    QString error;
    if (isBinaryPlist(bytes)) {
        root = parseBinaryPlist(bytes, &error);
    } else {
        if (const std::optional<QString> utf8Error = findUtf8Error(bytes))
            throw ConfigReaderException(QStringLiteral("Expected configuration file to be in UTF-8: ") + *utf8Error);
        // A byte-order mark is allowed before an XML document, but libplist refuses it.
        if (QByteArrayView(bytes).startsWith(utf8ByteOrderMark))
            bytes.remove(0, utf8ByteOrderMark.size());
        root = parseXmlPlist(bytes, &error);
    }
    if (!root)
        throw ConfigReaderException(QStringLiteral("Failed to parse configuration file: ") + error);

    std::optional<ConfigValueMap> map = plistDictionaryToMap(root.get());
    if (!map)
        throw ConfigReaderException(QStringLiteral("Expected configuration file to contain key-value pairs"));
    return std::move(*map);
}

void TessdConfigurationServiceMac::open()
{
    // A throw from readPlistAsMap() comes before the assignment and leaves m_map as it was.
    m_map = readPlistAsMap();
}

ConfigValue TessdConfigurationServiceMac::lookup(const QString &key) const
{
    return m_map.value(key);
}

void TessdConfigurationServiceMac::close() noexcept
{
    m_map.clear();
}

void TessdConfigurationServiceMac::connectNotify(const QMetaMethod &signal)
{
    // Qt calls this for each new connection; later receivers share the running watch. After a
    // failed start m_watch is still null, so the next connection tries again.
    if (signal == QMetaMethod::fromSignal(&AppConfigurationService::onUpdate) && !m_watch)
        startWatch();
}

void TessdConfigurationServiceMac::disconnectNotify(const QMetaMethod &signal)
{
    // An invalid signal means that all signals were disconnected at once, which may include
    // onUpdate, so it takes the same path.
    if (signal.isValid() && signal != QMetaMethod::fromSignal(&AppConfigurationService::onUpdate))
        return;
    // When a receiver is destroyed, Qt calls this before the connection is gone, so the
    // check for remaining receivers waits for the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both conditions are tested when the queued call runs: a receiver that connected in
            // the meantime keeps the watch, and a watch already stopped is left alone.
            if (m_watch && !isSignalConnected(QMetaMethod::fromSignal(&AppConfigurationService::onUpdate)))
                stopWatch();
        },
        Qt::QueuedConnection);
}

void TessdConfigurationServiceMac::startWatch()
{
    const QFileInfo info(m_path);
    // "/usr/local/etc/tessd.plist" splits into the directory "/usr/local/etc" and the name
    // "tessd.plist"; a relative path is resolved against the working directory.
    const QString directory = info.absolutePath();
    auto *watch = new DirectoryWatch(directory, info.fileName(), this);
    const DirectoryWatch::StartResult result = watch->start();
    if (result != DirectoryWatch::StartResult::Watching) {
        // The error text belongs to the watch, so it is logged before the delete. m_watch was not
        // set yet and needs no reset.
        logWatchEnd(int(result), watch->errorString(), directory);
        delete watch;
        return;
    }
    m_watch = watch;
    connect(watch, &DirectoryWatch::fileEvent, this, &TessdConfigurationServiceMac::onFileEvent);
    connect(watch, &DirectoryWatch::ended, this, [this, watch, directory](DirectoryWatch::StartResult reason) {
        logWatchEnd(int(reason), watch->errorString(), directory);
        stopWatch();
    });
}

void TessdConfigurationServiceMac::stopWatch()
{
    if (!m_watch)
        return;
    // Deletion is deferred, so the watch could still emit; disconnecting first keeps such late
    // events from reaching this object.
    m_watch->disconnect(this);
    m_watch->deleteLater(); // may be inside one of its signals
    m_watch = nullptr;
}

void TessdConfigurationServiceMac::onFileEvent()
{
    // The last receiver may be gone while the check queued by disconnectNotify() is still waiting;
    // the file is then not read for nobody.
    if (!isSignalConnected(QMetaMethod::fromSignal(&AppConfigurationService::onUpdate))) {
        stopWatch();
        return;
    }
    std::optional<ConfigReaderException> failure;
    // An empty result must come with failure set, because both log calls below dereference it.
    std::optional<TessdAppConfiguration> configuration = readConfigurationIfUsable(failure);
    if (!configuration) {
        // A file that is there but cannot be used (half written, or damaged) must not take
        // the port and the server away from a running program: the configuration in force
        // stays. A file that is gone gives the defaults, as at start.
        if (QFileInfo::exists(m_path)) {
            log().w(QStringLiteral("the changed configuration file cannot be used, keeping the last good configuration"),
                    &*failure);
            return;
        }
        log().e(QStringLiteral("failed to load configuration, falling back to defaults"), &*failure);
        configuration = defaultConfiguration();
    }
    Q_EMIT onUpdate(*configuration);
}

void TessdConfigurationServiceMac::logWatchEnd(int reason, const QString &errorString, const QString &directory)
{
    // The reason travels as an int because the header only forward-declares DirectoryWatch and
    // cannot name its nested enum.
    if (DirectoryWatch::StartResult(reason) == DirectoryWatch::StartResult::DirectoryMissing) {
        logger().v(QStringLiteral("config directory does not exist; not tracking config changes"));
        return;
    }
    logger().w(QStringLiteral("cannot watch config directory ") + directory + QStringLiteral(": ") + errorString
               + QStringLiteral("; not tracking config changes"));
}

} // namespace kiosk
