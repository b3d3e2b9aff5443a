// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/qml_setup.h"

#include "models/icon_source.h"
#include "ui/images/icon_image_provider.h"
#include "ui/images/icon_image_store.h"
#include "ui/images/web_image_network.h"

#include <QQmlEngine>
#include <QQuickStyle>

#include <memory>

namespace kiosk {

namespace {

// Keeps the engine's network factory, which the engine does not own, until the engine has
// gone: as the engine's child it is deleted after the engine's own teardown.
class NetworkFactoryHolder : public QObject {
public:
    explicit NetworkFactoryHolder(QQmlEngine &engine)
        : QObject(&engine), m_factory(std::make_unique<WebImageNetworkFactory>())
    {
        engine.setNetworkAccessManagerFactory(m_factory.get());
    }

private:
    std::unique_ptr<WebImageNetworkFactory> m_factory;
};

} // namespace

void setUpQuickControlsStyle()
{
    // Once per process: the style is fixed as soon as the first QML engine has loaded Qt
    // Quick Controls, and asking again afterwards is an error.
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

void prepareQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QString::fromLatin1(qmlModuleImportPath));
    // Icon bytes by content, and web images that trust the same servers as the web API.
    // The models' icon addresses are the shared store's, which the provider resolves.
    setIconSourceResolver([](const SharedBytes &base64) { return IconImageStore::shared().sourceForBase64(base64); });
    if (!engine.imageProvider(QString::fromLatin1(IconImageStore::providerId)))
        engine.addImageProvider(QString::fromLatin1(IconImageStore::providerId),
                                new IconImageProvider(IconImageStore::shared()));
    if (!engine.networkAccessManagerFactory())
        new NetworkFactoryHolder(engine);
}

} // namespace kiosk
