// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace kiosk {

// The environment variable naming a PEM file of CA certificates that are trusted for the
// management server in addition to the platform's own (tests and the demo use it).
inline constexpr auto extraCaCertificatesVariable = "KIOSK_EXTRA_CA_CERTS";

// The private key of a PEM text, whatever algorithm it is for: the PEM header does not
// always name it ("PRIVATE KEY" of PKCS#8), so each algorithm is tried. A null key when
// none reads it.
QSslKey readPrivateKey(const QByteArray &pem);

// Only a regular file up to this size is read as KIOSK_EXTRA_CA_CERTS (a whole bundle of the
// platform's roots is well under a megabyte).
inline constexpr qint64 maxExtraCaCertificatesBytes = 4 * 1024 * 1024;

// The certificates of the KIOSK_EXTRA_CA_CERTS file; none when the variable is unset. A
// file that cannot be read, is no regular file, is larger than maxExtraCaCertificatesBytes
// or holds no certificate gives none and a warning that says which.
QList<QSslCertificate> extraCaCertificates();

// The TLS settings that verify a server against the platform's default CA certificates
// plus those of KIOSK_EXTRA_CA_CERTS (read now). The web API and the images QML loads from
// the web both trust servers this way.
QSslConfiguration serverTrustConfiguration();

// The TLS settings of the management server's connections for one client credential: the
// certificate chain and the private key (PEM texts) are presented to the server; the
// server is verified against the platform's default CA certificates plus those of
// KIOSK_EXTRA_CA_CERTS; renegotiation asked for by servers that only know the legacy form is
// permitted. A PEM text that holds no certificate or no key leaves that part empty (see
// localCertificate() and privateKey()); the server then refuses the connection itself.
QSslConfiguration clientTlsConfiguration(const QByteArray &certificateChainPem, const QByteArray &privateKeyPem);

} // namespace kiosk
