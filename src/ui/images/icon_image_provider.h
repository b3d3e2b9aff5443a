// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <functional>

namespace kiosk {

class IconImageStore;

// The image provider "icon" that shows IconImageStore's bytes: "image://icon/<key>". Each
// image is decoded on a pool of threads of its own, so one slow decode never holds up the
// others (Qt Quick's own loader is a single thread), and an image not decoded within
// `timeout` fails to load; its decode runs on, its result is dropped. The store decodes
// each key and size once.
class IconImageProvider : public QQuickAsyncImageProvider {
public:
    // The image of an id at a size (and the original size), or a null image.
    using Decode = std::function<QImage(const QString &id, const QSize &requestedSize, QSize *originalSize)>;

    static constexpr int decodeThreads = 4;
    static constexpr std::chrono::milliseconds defaultTimeout{10'000};

    explicit IconImageProvider(IconImageStore &store);
    // Decodes with `decode` instead of a store (for tests).
    explicit IconImageProvider(Decode decode, std::chrono::milliseconds timeout = defaultTimeout);
    ~IconImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    Decode m_decode;
    std::chrono::milliseconds m_timeout;
    // Not a member: a decode that never ends would make its destructor wait for ever.
    QThreadPool *m_pool;
};

} // namespace kiosk
