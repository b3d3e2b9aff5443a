// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/images/icon_image_provider.h"

#include "ui/images/icon_image_store.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QRunnable>
#include <QTimer>

#include <memory>

namespace kiosk {

namespace {

// Shared by a response and its decode. The response may be gone (timed out, or cancelled
// and deleted) when the decode ends: `open` is cleared, under the lock, when it has finished
// or is destroyed, so a decode that finds it set may post its result to the response.
struct Outcome {
    QMutex mutex;
    bool open = true;
};

class IconImageResponse : public QQuickImageResponse {
public:
    IconImageResponse(std::chrono::milliseconds timeout, const QString &id) : m_id(id)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { finish(QImage(), true); });
        m_timer.start(timeout);
    }

    ~IconImageResponse() override
    {
        QMutexLocker lock(&m_outcome->mutex);
        m_outcome->open = false;
    }

    const std::shared_ptr<Outcome> &outcome() const { return m_outcome; }

    // On this response's thread, once the decode has ended or the time is up.
    void finish(QImage image, bool timedOut)
    {
        if (m_done)
            return;
        {
            QMutexLocker lock(&m_outcome->mutex);
            m_outcome->open = false;
        }
        m_done = true;
        m_timer.stop();
        m_image = std::move(image);
        if (timedOut)
            m_error = u"The image " + m_id + u" took too long to decode";
        else if (m_image.isNull())
            m_error = u"The image " + m_id + u" cannot be shown";
        Q_EMIT finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    std::shared_ptr<Outcome> m_outcome = std::make_shared<Outcome>();
    QString m_id;
    QTimer m_timer;
    QImage m_image;
    QString m_error;
    bool m_done = false;
};

} // namespace

IconImageProvider::IconImageProvider(IconImageStore &store)
    : IconImageProvider([&store](const QString &id, const QSize &requestedSize,
                                 QSize *originalSize) { return store.image(id, requestedSize, originalSize); })
{
}

IconImageProvider::IconImageProvider(Decode decode, std::chrono::milliseconds timeout)
    : m_decode(std::move(decode)), m_timeout(timeout), m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(decodeThreads);
}

IconImageProvider::~IconImageProvider()
{
    m_pool->clear();
    // A decode still running after a second is left to the end of the process: it holds a
    // thread, not the program's exit.
    if (m_pool->waitForDone(1000))
        delete m_pool;
}

QQuickImageResponse *IconImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new IconImageResponse(m_timeout, id);
    const std::shared_ptr<Outcome> outcome = response->outcome();
    const Decode decode = m_decode;
    m_pool->start([decode, id, requestedSize, outcome, response] {
        QImage image = decode(id, requestedSize, nullptr);
        QMutexLocker lock(&outcome->mutex);
        if (!outcome->open)
            return; // timed out or cancelled meanwhile: nobody waits for it
        // Handed to the response's thread (alive while the lock is held); a posted call is
        // dropped if the response goes before it runs.
        QMetaObject::invokeMethod(
            response, [response, image] { response->finish(image, false); }, Qt::QueuedConnection);
    });
    return response;
}

} // namespace kiosk
