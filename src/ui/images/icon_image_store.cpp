// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/images/icon_image_store.h"

#include "ui/images/image_checks.h"
#include "utils/logging.h"
#include "utils/strict_base64.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutexLocker>

namespace kiosk {

namespace {

// The size to decode at for the size an Image asks for: within both sides when both are
// given; by the one side given when the other is 0 (an Image whose sourceSize sets only its
// height asks for width 0), keeping the aspect ratio; the natural size otherwise.
QSize decodeSize(const QSize &natural, const QSize &requested)
{
    const int width = requested.width();
    const int height = requested.height();
    if (width > 0 && height > 0)
        return natural.scaled(requested, Qt::KeepAspectRatio);
    if (width > 0)
        return QSize(width, qMax(1, qRound(double(natural.height()) * width / natural.width())));
    if (height > 0)
        return QSize(qMax(1, qRound(double(natural.width()) * height / natural.height())), height);
    return natural;
}

// Told on the window's thread: decoding runs on Qt's loader threads, the log does not.
void warnRefused(const QString &key, const QString &reason)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application, [key, reason] { logger().w(u"Icon " + key + u" is not shown: " + reason); }, Qt::QueuedConnection);
}

} // namespace

IconImageStore::IconImageStore(qsizetype maxEntries, qsizetype maxDecodedBytes, qsizetype maxBytes)
    : m_maxEntries(qMax<qsizetype>(1, maxEntries)), m_maxBytes(maxBytes)
{
    m_images.setMaxCost(maxDecodedBytes);
}

IconImageStore &IconImageStore::shared()
{
    static IconImageStore store;
    return store;
}

QString IconImageStore::sourceFor(const QByteArray &bytes)
{
    const QString key = keyFor(bytes);
    if (key.isEmpty())
        return {};
    return u"image://" + QLatin1String(providerId) + u'/' + key;
}

QString IconImageStore::sourceForBase64(const SharedBytes &text)
{
    const QString key = keyForBase64(text);
    if (key.isEmpty())
        return {};
    return u"image://" + QLatin1String(providerId) + u'/' + key;
}

QString IconImageStore::keyFor(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QMutexLocker lock(&m_mutex);
    return keyForLocked(bytes, false);
}

QString IconImageStore::keyForBase64(const SharedBytes &text)
{
    if (text.size() == 0)
        return {};
    // A text the catalog's records own is shared, not copied; a slice of a message is.
    const QByteArray bytes = text.toByteArray();
    QMutexLocker lock(&m_mutex);
    return keyForLocked(bytes, true);
}

QString IconImageStore::keyForLocked(const QByteArray &bytes, bool base64)
{
    if (const auto found = m_byBuffer.constFind(bytes.constData()); found != m_byBuffer.constEnd()) {
        const Entries::iterator entry = found.value();
        if (entry->bytes.size() == bytes.size() && entry->base64 == base64) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return entry->key;
        }
    }
    return addLocked(bytes, base64);
}

QString IconImageStore::addLocked(const QByteArray &bytes, bool base64)
{
    const QString base = (base64 ? QStringLiteral("b") : QString()) + QString::number(bytes.size()) + u'-'
        + QString::number(qulonglong(qHash(QByteArrayView(bytes), size_t(0x6b696f736bULL))), 16);
    // The same content in another buffer finds its entry; a different content with the same
    // hash (unlikely, but not impossible) gets a key of its own.
    QString key = base;
    for (int suffix = 1;; ++suffix) {
        const auto found = m_byKey.constFind(key);
        if (found == m_byKey.constEnd())
            break;
        const Entries::iterator entry = found.value();
        if (entry->base64 == base64 && entry->bytes == bytes) {
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return key;
        }
        key = base + u'.' + QString::number(suffix);
    }
    m_entries.push_front(Entry{key, bytes, base64});
    m_bytes += bytes.size();
    m_byKey.insert(key, m_entries.begin());
    m_byBuffer.insert(m_entries.front().bytes.constData(), m_entries.begin());
    evictLocked();
    return key;
}

void IconImageStore::evictLocked()
{
    // The entry just added stays, whatever its size: its address is being handed out.
    while (m_entries.size() > 1 && (qsizetype(m_entries.size()) > m_maxEntries || m_bytes > m_maxBytes)) {
        const Entry &last = m_entries.back();
        m_bytes -= last.bytes.size();
        m_byBuffer.remove(last.bytes.constData());
        m_byKey.remove(last.key);
        const QString prefix = last.key + u'@';
        const QList<QString> cached = m_images.keys();
        for (const QString &imageKey : cached) {
            if (imageKey.startsWith(prefix))
                m_images.remove(imageKey);
        }
        m_entries.pop_back();
    }
}

QImage IconImageStore::image(const QString &key, const QSize &requestedSize, QSize *originalSize)
{
    const QString imageKey = key + u'@' + QString::number(requestedSize.width()) + u'x'
        + QString::number(requestedSize.height());
    QByteArray bytes;
    bool base64 = false;
    {
        QMutexLocker lock(&m_mutex);
        if (const Decoded *cached = m_images.object(imageKey)) {
            if (originalSize)
                *originalSize = cached->original;
            return cached->image;
        }
        const auto found = m_byKey.constFind(key);
        if (found == m_byKey.constEnd())
            return {};
        bytes = found.value()->bytes;
        base64 = found.value()->base64;
        ++m_decodeCount;
    }

    if (base64) {
        std::optional<QByteArray> decoded = decodeBase64Strict(QByteArrayView(bytes));
        if (!decoded) {
            warnRefused(key, QStringLiteral("it is not valid Base64"));
            return {};
        }
        bytes = std::move(*decoded);
    }

    // Decoded outside the lock: another thread may decode the same image meanwhile, which
    // only costs time; the one stored last stays.
    if (const std::optional<QString> refusal = imageRefusal(bytes)) {
        warnRefused(key, *refusal);
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty()) {
        // Vector images are drawn at the size asked for, bitmaps are scaled to it; neither
        // beyond the pixel bound.
        const QSize size = boundedDecodeSize(decodeSize(natural, requestedSize));
        if (size != natural)
            reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize original = natural.isValid() ? natural : image.size();
    if (originalSize)
        *originalSize = original;

    QMutexLocker lock(&m_mutex);
    if (m_byKey.contains(key))
        m_images.insert(imageKey, new Decoded{image, original}, qMax<qsizetype>(1, image.sizeInBytes()));
    return image;
}

qsizetype IconImageStore::size() const
{
    QMutexLocker lock(&m_mutex);
    return qsizetype(m_entries.size());
}

qsizetype IconImageStore::decodeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_decodeCount;
}

void IconImageStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_images.clear();
    m_byBuffer.clear();
    m_byKey.clear();
    m_entries.clear();
    m_bytes = 0;
}

QString iconImageSource(const FilesetModelBase &fileset)
{
    if (!fileset.icon || fileset.icon->size() == 0 || isWebAddress(fileset.icon->view()))
        return {};
    return IconImageStore::shared().sourceForBase64(*fileset.icon);
}

QString iconImageSource(const std::optional<QByteArray> &bytes)
{
    if (!bytes || bytes->isEmpty())
        return {};
    return IconImageStore::shared().sourceFor(*bytes);
}

} // namespace kiosk
