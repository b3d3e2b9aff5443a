// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "test_pki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <QCoro/QCoroProcess>

namespace kiosk::sim {

namespace {

// Applied to the wait for the start and the wait for the end separately, 60 seconds each.
constexpr int kOpensslTimeoutMs = 60'000;

// The CA and the server keep elliptic-curve keys (made at once); the client key that the
// kiosk receives is RSA, the kind every TLS client reads.
const QStringList kEcKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:P-256")};
const QStringList kRsaKey{QStringLiteral("-newkey"), QStringLiteral("rsa:2048")};

// Runs openssl with the arguments in `directory`; returns an error text, empty on success.
QCoro::Task<QString> runOpenssl(QString directory, QStringList arguments)
{
    // The process lives in the coroutine frame, so it survives each co_await. The parameters are
    // taken by value for the same reason: a reference could dangle once the caller's temporaries
    // are gone.
    QProcess process;
    process.setWorkingDirectory(directory);
    // openssl reports its errors on stderr; merging the channels lets the single readAll() below
    // pick them up for the error text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!co_await qCoro(process).waitForStarted(kOpensslTimeoutMs))
        co_return QStringLiteral("cannot run openssl: ") + process.errorString();
    co_await qCoro(process).waitForFinished(kOpensslTimeoutMs);
    // Both checks are needed, because the exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        co_return QStringLiteral("openssl ") + arguments.join(u' ') + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(process.readAll()).trimmed();
    }
    co_return QString();
}

// The 0x prefix makes openssl read the digits as hex; without it "10" would be ten instead of
// sixteen. The shift clears the top bit, so the largest result is 0x7fffffffffffffff.
QString randomSerial()
{
    // Positive 63-bit serials in hex; a fresh CA per run makes collisions harmless anyway.
    return QStringLiteral("0x") + QString::number(QRandomGenerator::system()->generate64() >> 1, 16);
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A file that cannot be opened gives an empty array, just like an empty file; createTestPki tests
// for that instead of a separate error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QCoro::Task<QString> createCa(QString dir)
{
    QStringList args{QStringLiteral("req"), QStringLiteral("-x509")};
    // -nodes leaves the key unencrypted, so openssl never stops to ask for a passphrase.
    args << kEcKey
         << QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                        QStringLiteral("-out"), QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("30"),
                        QStringLiteral("-sha256"), QStringLiteral("-subj"),
                        QStringLiteral("/O=tessd-sim/CN=tessd-sim test CA"), QStringLiteral("-addext"),
                        QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
    co_return co_await runOpenssl(dir, args);
}

// Issues a leaf certificate signed by the CA in `dir`; `extensions` is the openssl extension
// file text. Returns an error text, empty on success.
QCoro::Task<QString> issueLeaf(QString dir, QString name, QStringList keyArgs, QString subject, QByteArray extensions)
{
    // All file names derive from `name`: "server" gives server.ext, server.key, server.csr and
    // finally server.pem.
    const QString extFile = name + QStringLiteral(".ext");
    if (!writeText(QDir(dir).filePath(extFile), extensions))
        co_return QStringLiteral("cannot write ") + extFile;
    QStringList request{QStringLiteral("req"), QStringLiteral("-new")};
    request << keyArgs
            << QStringList{QStringLiteral("-nodes"), QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                           QStringLiteral("-out"), name + QStringLiteral(".csr"), QStringLiteral("-subj"), subject};
    QString error = co_await runOpenssl(dir, request);
    if (!error.isEmpty())
        co_return error;
    // The extensions are given at signing time through -extfile, as the request made above carries
    // none of them.
    const QStringList sign{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), name + QStringLiteral(".csr"),
                           QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                           QStringLiteral("-set_serial"), randomSerial(), QStringLiteral("-days"), QStringLiteral("30"),
                           QStringLiteral("-sha256"), QStringLiteral("-extfile"), extFile, QStringLiteral("-out"),
                           name + QStringLiteral(".pem")};
    co_return co_await runOpenssl(dir, sign);
}

} // namespace

QCoro::Task<TestPki> createTestPki(QString directory, QString deviceId)
{
    TestPki pki;
    pki.directory = directory;
    const QDir dir(directory);

    QString error = co_await createCa(directory);
    if (error.isEmpty()) {
        error = co_await issueLeaf(directory, QStringLiteral("server"), kEcKey, QStringLiteral("/O=tessd-sim/CN=127.0.0.1"),
                                   QByteArray("basicConstraints=CA:FALSE\n"
                                              "keyUsage=critical,digitalSignature\n"
                                              "extendedKeyUsage=serverAuth\n"
                                              "subjectAltName=IP:127.0.0.1,DNS:localhost\n"));
    }
    if (error.isEmpty()) {
        error = co_await issueLeaf(directory, QStringLiteral("client"), kRsaKey, QStringLiteral("/O=tessd-sim/CN=") + deviceId,
                                   QByteArray("basicConstraints=CA:FALSE\n"
                                              "keyUsage=critical,digitalSignature,keyEncipherment\n"
                                              "extendedKeyUsage=clientAuth\n"));
    }
    // On failure just `directory` and `error` are set; paths and PEM fields stay empty.
    if (!error.isEmpty()) {
        pki.error = error;
        co_return pki;
    }

    pki.caCertPath = dir.filePath(QStringLiteral("ca.pem"));
    pki.serverCertPath = dir.filePath(QStringLiteral("server.pem"));
    pki.serverKeyPath = dir.filePath(QStringLiteral("server.key"));
    pki.caCertPem = readAll(pki.caCertPath);
    // The leaf has to come first: TLS expects a chain to start with the peer's own certificate,
    // followed by its issuer.
    pki.clientCertChainPem = readAll(dir.filePath(QStringLiteral("client.pem"))) + pki.caCertPem;
    pki.clientKeyPem = readAll(dir.filePath(QStringLiteral("client.key")));
    for (const char *file : {"ca.key", "server.key", "client.key"})
        QFile::setPermissions(dir.filePath(QString::fromLatin1(file)), QFile::ReadOwner | QFile::WriteOwner);
    if (pki.caCertPem.isEmpty() || pki.clientKeyPem.isEmpty())
        pki.error = QStringLiteral("openssl produced no certificate in ") + directory;
    co_return pki;
}

} // namespace kiosk::sim
