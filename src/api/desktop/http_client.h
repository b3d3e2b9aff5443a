#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;

namespace kiosk {

// The HTTPS client of the management server's web calls. Its transport carries the client
// credential that the daemon hands over; a new credential replaces the transport, so every
// connection opened afterwards presents the new certificate. The network manager itself is
// made when the first request needs it.
class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // Installs a new transport presenting this certificate chain and private key (PEM, as
    // UTF-8 bytes), with the TLS settings of clientTlsConfiguration (platform roots plus
    // KIOSK_EXTRA_CA_CERTS, server verified, legacy renegotiation permitted). Returns false
    // when the PEM texts hold no certificate or no key; the transport is replaced in any case.
    bool setClientCredential(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem);

    // True once a credential has been installed.
    bool hasTransport() const { return m_hasTransport; }

    // The TLS settings of the current transport.
    const QSslConfiguration &sslConfiguration() const { return m_ssl; }

    // A GET request for the address, set up with the current transport.
    QNetworkRequest request(const QUrl &url) const;

    // The network manager, made on first use.
    QNetworkAccessManager *manager();

private:
    QSslConfiguration m_ssl;
    QPointer<QNetworkAccessManager> m_manager;
    bool m_hasTransport = false;
};

} // namespace kiosk
