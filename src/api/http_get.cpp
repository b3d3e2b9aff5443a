// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/http_get.h"

#include "api/http_cancel_token.h"
#include "utils/async/completer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace kiosk {

namespace {

// Completes when the reply finishes. The completer lives only in the connections, which
// die with the reply: a reply destroyed unfinished abandons it and fails the wait.
Awaitable<void> finishedOf(QNetworkReply *reply)
{
    auto completer = std::make_shared<Completer<void>>();
    Awaitable<void> finished = completer->awaitable();
    if (reply->isFinished()) {
        completer->complete();
        return finished;
    }
    QObject::connect(reply, &QNetworkReply::finished, reply, [completer] { completer->complete(); });
    return finished;
}

} // namespace

HttpResponse readFinishedReply(QNetworkReply &reply, const HttpCancelToken *cancelToken)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::OperationCanceledError && cancelToken && cancelToken->isCancelled())
        throw HttpClientError(HttpClientError::Kind::cancelled, reply.request().url(), QStringLiteral("The request was cancelled"));

    const QUrl url = reply.request().url();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw HttpClientError(HttpClientError::Kind::noResponse, url, reply.errorString());

    HttpResponse response;
    response.url = url;
    response.statusCode = status.toInt();
    response.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.body = reply.readAll();

    // A transfer that broke off after a success status has no complete body to offer.
    if (response.isSuccess() && error != QNetworkReply::NoError)
        throw HttpClientError(HttpClientError::Kind::noResponse, url, reply.errorString());

    QString decodeError;
    if (isJsonMediaType(response.contentType))
        response.json = JsonDocument::parse(response.body, &decodeError);

    if (!response.isSuccess()) {
        QString description = reply.errorString();
        if (description.isEmpty() || error == QNetworkReply::NoError)
            description = u"The server answered with status " + QString::number(response.statusCode);
        throw HttpClientError(HttpClientError::Kind::badStatus, url, description, std::move(response));
    }
    if (isJsonMediaType(response.contentType) && !response.json)
        throw HttpClientError(HttpClientError::Kind::undecodableBody, url,
                              u"The response body is not valid JSON: " + decodeError);
    return response;
}

void limitTransfer(QNetworkReply *reply, const HttpGetLimits &limits, std::shared_ptr<QString> exceeded)
{
    if (!exceeded)
        exceeded = std::make_shared<QString>();
    // Without a read buffer bound the network thread takes in what the server sends faster
    // than this thread sees it arrive. With one, it stops reading when the buffer is nearly
    // full (up to a read's size before it), so the buffer is made large enough to pass the
    // bound: the transfer is then stopped once about twice the bound has come at most.
    reply->setReadBufferSize(2 * limits.maxBodyBytes + 256 * 1024);
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, limits, exceeded] {
        *exceeded = u"The transfer took longer than " + QString::number(double(limits.maxDuration.count()) / 1000) + u" s";
        reply->abort();
    });
    timer->start(limits.maxDuration);
    // Nothing is read before the reply finishes, so what is buffered is what has come.
    const auto check = [reply, limits, exceeded](qint64 announced) {
        if (!exceeded->isEmpty() || (reply->bytesAvailable() <= limits.maxBodyBytes && announced <= limits.maxBodyBytes))
            return;
        *exceeded = u"The answer is larger than " + QString::number(limits.maxBodyBytes) + u" bytes";
        // Once back in the event loop, not in the middle of the reply's own signal.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [check] { check(0); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [check](qint64, qint64 total) { check(total); });
}

QCoro::Task<HttpResponse> httpGet(QNetworkAccessManager *manager, QNetworkRequest request, HttpCancelToken *cancelToken,
                                  HttpGetLimits limits)
{
    const QPointer<HttpCancelToken> token(cancelToken);
    QPointer<QNetworkReply> reply = manager->get(request);
    // The reply is ours until this task ends, however it ends.
    const struct Release {
        QPointer<QNetworkReply> &reply;
        ~Release()
        {
            if (reply)
                reply->deleteLater();
        }
    } release{reply};

    if (token)
        token->registerReply(reply);
    const auto exceeded = std::make_shared<QString>();
    limitTransfer(reply, limits, exceeded);
    try {
        co_await finishedOf(reply);
    } catch (const CompleterAbandonedError &) {
    }
    // A reply destroyed unfinished went with its manager, and so did whoever asked.
    if (!reply)
        throw HttpClientError(HttpClientError::Kind::cancelled, request.url(), QStringLiteral("The request was abandoned"));
    if (!exceeded->isEmpty() && !(token && token->isCancelled()))
        throw HttpClientError(HttpClientError::Kind::noResponse, request.url(), *exceeded);
    co_return readFinishedReply(*reply, token.data());
}

} // namespace kiosk
