/*
 * Passes Qt Quick's image requests to the icon store, which looks up, decodes and caches.
 */
#include "ui/images/icon_image_provider.h"

#include "ui/images/icon_image_store.h"

namespace kiosk {

IconImageProvider::IconImageProvider(IconImageStore &store)
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
      m_store(store)
{
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Stays invalid when the key is unknown or its bytes do not decode.
    QSize original;
    QImage image = m_store.image(id, requestedSize, &original);
    if (size)
        *size = original;
    return image;
}

} // namespace kiosk
