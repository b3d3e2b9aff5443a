// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/images/web_image_network.h"

#include "api/desktop/web/client_tls_configuration.h"
#include "api/http_get.h"
#include "ui/images/image_checks.h"

#include <QMutexLocker>
#include <QNetworkReply>
#include <QPointer>
#include <QNetworkRequest>

namespace kiosk {

namespace {

// What Qt Quick reads in place of the network's reply: the same status, headers and body,
// given only once the whole body has come and passed imageRefusal; a refused body is an
// error (the image fails to load, the placeholder stays).
class CheckedImageReply : public QNetworkReply {
public:
    // The network's reply stays the manager's child: the manager deletes all its replies
    // (children and theirs) when it goes, so one owned by this reply would be deleted twice.
    CheckedImageReply(QNetworkReply *inner, QObject *parent) : QNetworkReply(parent), m_inner(inner)
    {
        setRequest(inner->request());
        setOperation(inner->operation());
        setUrl(inner->url());
        open(QIODevice::ReadOnly);
        connect(inner, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(inner, &QNetworkReply::metaDataChanged, this, [this] {
            copyMetaData();
            Q_EMIT metaDataChanged();
        });
        connect(inner, &QNetworkReply::finished, this, &CheckedImageReply::innerFinished);
    }

    ~CheckedImageReply() override
    {
        // Later, not now: when the manager is being destroyed it deletes the network's reply
        // itself (a deferred deletion is then dropped with it).
        if (m_inner)
            m_inner->deleteLater();
    }

    void abort() override
    {
        if (m_inner && !m_inner->isFinished())
            m_inner->abort();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_body.size() - m_read);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    void copyMetaData()
    {
        for (const QNetworkRequest::Attribute attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
              QNetworkRequest::RedirectionTargetAttribute})
            setAttribute(attribute, m_inner->attribute(attribute));
        for (const RawHeaderPair &header : m_inner->rawHeaderPairs())
            setRawHeader(header.first, header.second);
    }

    void innerFinished()
    {
        copyMetaData();
        if (m_inner->error() != QNetworkReply::NoError) {
            setError(m_inner->error(), m_inner->errorString());
        } else {
            m_body = m_inner->readAll();
            if (const std::optional<QString> refusal = imageRefusal(m_body)) {
                m_body.clear();
                setError(QNetworkReply::UnknownContentError, u"The image is not shown: " + *refusal);
            }
        }
        setFinished(true);
        if (error() != QNetworkReply::NoError)
            Q_EMIT errorOccurred(error());
        else if (!m_body.isEmpty())
            Q_EMIT readyRead();
        Q_EMIT finished();
    }

    QPointer<QNetworkReply> m_inner;
    QByteArray m_body;
    qint64 m_read = 0;
};

} // namespace

QSslConfiguration WebImageTrust::configuration()
{
    // Held during the build too, so threads arriving together wait for one result.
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
    // The body is checked as icons are (no SVG that refers to other files, no bitmap over
    // the pixel bound) before Qt Quick decodes it.
    if (op != GetOperation)
        return reply;
    return new CheckedImageReply(reply, this);
}

} // namespace kiosk
