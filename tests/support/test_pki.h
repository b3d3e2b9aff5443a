// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kiosk::test {

// Certificates and keys for TLS tests, made at run time with the openssl command line in a
// temporary directory (nothing secret is ever committed):
// - a root CA; an intermediate CA under it that issues the client certificates, so a client
//   must present its chain for the server to accept it;
// - a server certificate for "localhost" and 127.0.0.1 from the root, one from the root for
//   another name, and one from a second root that nobody trusts.
// Made once per test program (shared()); the files live as long as the program.
class TestPki {
public:
    struct Credential {
        QByteArray certificateChainPem; // leaf first, then the intermediate CA
        QByteArray privateKeyPem;
    };
    struct ServerIdentity {
        QSslCertificate certificate;
        QSslKey key;
    };

    // The instance of this program, made on first use. Check isValid() before using it.
    static TestPki &shared();

    bool isValid() const { return m_error.isEmpty(); }
    const QString &errorString() const { return m_error; }

    // The root CA that issued the servers' and (through the intermediate) the clients'
    // certificates, as a PEM file (for KIOSK_EXTRA_CA_CERTS) and as certificates.
    QString rootCaPath() const;
    QList<QSslCertificate> rootCa() const;

    ServerIdentity server() const { return m_server; }
    ServerIdentity serverForOtherName() const { return m_otherName; }
    ServerIdentity untrustedServer() const { return m_untrusted; }

    // Client credentials with an EC key (PKCS#8) and an RSA key (PKCS#1).
    Credential ecClient() const { return m_ecClient; }
    Credential rsaClient() const { return m_rsaClient; }

    // Private keys in each PEM form the kiosk must read, by name: "rsa-pkcs1", "rsa-pkcs8",
    // "ec-sec1", "ec-pkcs8".
    QByteArray keyPem(const QString &form) const;

    // A file in the working directory (for tests that want a PEM file of their own).
    QString path(const QString &name) const;

private:
    TestPki();
    bool run(const QStringList &arguments);
    bool makeKey(const QString &name, const QString &algorithm);
    bool makeCertificate(const QString &name, const QString &subject, const QString &issuer, const QString &extensions);
    QByteArray read(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_error;
    ServerIdentity m_server;
    ServerIdentity m_otherName;
    ServerIdentity m_untrusted;
    Credential m_ecClient;
    Credential m_rsaClient;
};

} // namespace kiosk::test
