#pragma once

#include <QQuickImageProvider>

namespace kiosk {

class IconImageStore;

// The image provider "icon" that shows IconImageStore's bytes: "image://icon/<key>". It
// asks to be loaded off the window's thread, so decoding many icons at once never stalls
// the window; the store decodes each key and size once.
class IconImageProvider : public QQuickImageProvider {
public:
    explicit IconImageProvider(IconImageStore &store);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    IconImageStore &m_store;
};

} // namespace kiosk
