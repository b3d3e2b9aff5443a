#include "ui/images/web_image_network.h"

#include "api/desktop/client_tls_configuration.h"
#include "api/http_get.h"

#include <QMutexLocker>
#include <QNetworkRequest>

namespace kiosk {

QSslConfiguration WebImageTrust::configuration()
{
    const QMutexLocker lock(&m_mutex);
    if (!m_tls)
        m_tls = serverTrustConfiguration();
    return *m_tls;
}

WebImageNetworkFactory::WebImageNetworkFactory() : m_trust(std::make_shared<WebImageTrust>()) {}

QNetworkAccessManager *WebImageNetworkFactory::create(QObject *parent)
{
    return new WebImageNetworkAccessManager(m_trust, parent);
}

WebImageNetworkAccessManager::WebImageNetworkAccessManager(std::shared_ptr<WebImageTrust> trust, QObject *parent)
    : QNetworkAccessManager(parent), m_trust(std::move(trust))
{
}

QNetworkReply *WebImageNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                           QIODevice *outgoingData)
{
    QNetworkReply *reply = nullptr;
    if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    } else {
        QNetworkRequest trusted(request);
        trusted.setSslConfiguration(m_trust->configuration());
        reply = QNetworkAccessManager::createRequest(op, trusted, outgoingData);
    }
    // Qt Quick buffers the whole body before decoding it: a server that streams without end
    // would fill the memory.
    limitTransfer(reply, HttpGetLimits{maxImageBytes, maxImageDuration});
    return reply;
}

} // namespace kiosk
