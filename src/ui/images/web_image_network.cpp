#include "ui/images/web_image_network.h"

#include "api/desktop/client_tls_configuration.h"

#include <QNetworkRequest>

namespace kiosk {

WebImageNetworkFactory::WebImageNetworkFactory() : m_tls(serverTrustConfiguration()) {}

QNetworkAccessManager *WebImageNetworkFactory::create(QObject *parent)
{
    return new WebImageNetworkAccessManager(m_tls, parent);
}

WebImageNetworkAccessManager::WebImageNetworkAccessManager(QSslConfiguration tls, QObject *parent)
    : QNetworkAccessManager(parent), m_tls(std::move(tls))
{
}

QNetworkReply *WebImageNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                           QIODevice *outgoingData)
{
    if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QNetworkRequest trusted(request);
    trusted.setSslConfiguration(m_tls);
    return QNetworkAccessManager::createRequest(op, trusted, outgoingData);
}

} // namespace kiosk
