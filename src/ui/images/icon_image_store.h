// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_model.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>

#include <list>
#include <optional>

namespace kiosk {

// Images for QML by their content: icons the daemon sent as Base64 text, kept as that text
// and decoded only when an Image first asks for them, and image bytes (a logo read from a
// file).
//
// sourceForBase64(text) and sourceFor(bytes) give the address "image://icon/<key>" that an
// Image shows; the key is made from the content, so a card, the details header and a dialog
// showing the same icon share one address, and Qt Quick's image cache decodes it once for
// all of them. A catalog refresh hands in the same (implicitly shared) text again, which is
// recognised by its buffer without hashing it anew. Handing in an address decodes nothing:
// a catalog of thousands of icons holds only the texts it already had until cards are shown.
//
// image() decodes a key at a size (the Base64 first, then the image, checked in between),
// once per key and size; IconImageProvider
// calls it from Qt Quick's image loading, which may run on Qt's own loader thread, hence the
// lock around the tables (taken only to look up and store, never while decoding).
//
// The least recently used entries beyond the bounds are dropped; an address of a dropped
// entry shows nothing until its bytes are handed in again.
class IconImageStore {
public:
    static constexpr auto providerId = "icon";
    static constexpr qsizetype defaultMaxEntries = 4096;
    // The texts and bytes kept (the texts mostly shared with the catalog's records).
    static constexpr qsizetype defaultMaxBytes = 64 * 1024 * 1024;
    // The decoded images kept, in bytes of pixels.
    static constexpr qsizetype defaultMaxDecodedBytes = 32 * 1024 * 1024;

    explicit IconImageStore(qsizetype maxEntries = defaultMaxEntries,
                            qsizetype maxDecodedBytes = defaultMaxDecodedBytes, qsizetype maxBytes = defaultMaxBytes);
    IconImageStore(const IconImageStore &) = delete;
    IconImageStore &operator=(const IconImageStore &) = delete;

    // The store the application's image provider reads.
    static IconImageStore &shared();

    // "image://icon/<key>" for the image bytes; an empty text for empty bytes.
    QString sourceFor(const QByteArray &bytes);
    // The same for an image as Base64 text, which is kept as it is (a slice is copied, so
    // that it does not keep a whole message alive) and decoded when first shown.
    QString sourceForBase64(const SharedBytes &text);
    // The key part of sourceFor's address.
    QString keyFor(const QByteArray &bytes);
    QString keyForBase64(const SharedBytes &text);
    // The image of a key, scaled to fit `requestedSize` when it is valid (keeping its
    // aspect ratio); a null image for an unknown key or bytes that are no image.
    QImage image(const QString &key, const QSize &requestedSize, QSize *originalSize = nullptr);

    qsizetype size() const;
    // How many times an image was decoded (for tests and benchmarks).
    qsizetype decodeCount() const;
    void clear();

private:
    struct Entry {
        QString key;
        QByteArray bytes;
        // `bytes` is Base64 text, decoded in image().
        bool base64 = false;
    };
    using Entries = std::list<Entry>;
    struct Decoded {
        QImage image;
        QSize original;
    };

    QString keyForLocked(const QByteArray &bytes, bool base64);
    QString addLocked(const QByteArray &bytes, bool base64);
    void evictLocked();

    mutable QMutex m_mutex;
    qsizetype m_maxEntries;
    qsizetype m_maxBytes;
    qsizetype m_bytes = 0;
    Entries m_entries; // most recently handed in first
    QHash<QString, Entries::iterator> m_byKey;
    // The buffers of the kept bytes: held by the entries, so an address cannot be reused
    // for other content while it is listed here.
    QHash<const char *, Entries::iterator> m_byBuffer;
    // key + size -> image; the key of a dropped entry is dropped with it.
    QCache<QString, Decoded> m_images;
    qsizetype m_decodeCount = 0;
};

// The image address of a fileset's icon; empty when it has none (no icon, or a web
// address). The models give this to CustomNetworkImage's `imageSource`.
QString iconImageSource(const FilesetModelBase &fileset);
// The same for any image bytes (a logo): empty for none.
QString iconImageSource(const std::optional<QByteArray> &bytes);

} // namespace kiosk
