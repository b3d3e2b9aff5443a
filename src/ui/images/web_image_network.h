// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMutex>
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>

#include <chrono>
#include <memory>
#include <optional>

namespace kiosk {

// The TLS settings for web images, made the first time an HTTPS image is requested: the
// platform's CA certificates plus those of KIOSK_EXTRA_CA_CERTS (the file is read then, once).
// Most catalogs send their icons inline, so most runs never pay for reading the certificate
// store. The managers of Qt Quick's loader threads share one, hence the lock.
class WebImageTrust {
public:
    QSslConfiguration configuration();

private:
    QMutex m_mutex;
    std::optional<QSslConfiguration> m_tls;
};

// What QML loads from the web (category and fileset icons given by address) goes through
// managers that trust the same servers as the web API. Managers may be made on Qt Quick's
// loader threads; they share the factory's WebImageTrust.
class WebImageNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    WebImageNetworkFactory();
    QNetworkAccessManager *create(QObject *parent) override;

private:
    const std::shared_ptr<WebImageTrust> m_trust;
};

// A manager that gives every HTTPS request the trust's TLS settings. Every transfer is
// bounded (an image larger than maxImageBytes, or one taking longer than maxImageDuration,
// is aborted, and the image fails to load).
class WebImageNetworkAccessManager : public QNetworkAccessManager {
public:
    static constexpr qint64 maxImageBytes = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds maxImageDuration{60'000};

    WebImageNetworkAccessManager(std::shared_ptr<WebImageTrust> trust, QObject *parent);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    const std::shared_ptr<WebImageTrust> m_trust;
};

} // namespace kiosk
