// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

namespace kiosk {

// The HTTPS client of the management server's web calls. Its transport carries the client
// credential that the daemon hands over; a new credential replaces the transport, so every
// connection opened afterwards presents the new certificate. The network manager itself is
// made when the first request needs it, and so are the TLS settings: parsing the credential
// and building the trusted CA set (which may read the whole system store) cost more than
// some runs ever use (verify mode sends one command and never calls the web API).
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // Installs a new transport presenting this certificate chain and private key (PEM, as
    // UTF-8 bytes), with the TLS settings of clientTlsConfiguration (platform roots plus
    // KIOSK_EXTRA_CA_CERTS, server verified, legacy renegotiation permitted). Only keeps the
    // texts: they are parsed when the settings are first needed.
    void setClientCredential(QByteArray certificateChainPem, QByteArray privateKeyPem);

    // True once a credential has been installed.
    bool hasTransport() const { return m_hasTransport; }

    // False when the current credential's PEM texts hold no certificate or no key (the
    // transport is replaced all the same). Builds the TLS settings.
    bool credentialUsable() const;

    // The TLS settings of the current transport, built on first use.
    const QSslConfiguration &sslConfiguration() const;

    // A GET request for the address, set up with the current transport.
    QNetworkRequest request(const QUrl &url) const;

    // The network manager, made on first use.
    QNetworkAccessManager *manager();

private:
    QByteArray m_certificateChainPem;
    QByteArray m_privateKeyPem;
    // Built from the texts above on first use; reset by a new credential.
    mutable std::optional<QSslConfiguration> m_ssl;
    QPointer<QNetworkAccessManager> m_manager;
    bool m_hasTransport = false;
};

} // namespace kiosk
