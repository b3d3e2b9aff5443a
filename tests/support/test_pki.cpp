// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "test_pki.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

namespace kiosk::test {

namespace {

// Section names are passed to openssl by makeCertificate, so renaming one means changing its
// callers. With pathlen:0 the intermediate can issue end certificates but no further CA. The
// server and client sections differ in extendedKeyUsage, so neither kind of certificate can stand
// in for the other. The keyid lines copy the issuer's subjectKeyIdentifier, which is why both CA
// sections define one.
constexpr auto extensions = R"([root]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[intermediate]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
[server]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost, IP:127.0.0.1
authorityKeyIdentifier = keyid
[othername]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:other.invalid
authorityKeyIdentifier = keyid
[client]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = clientAuth
authorityKeyIdentifier = keyid
)";

} // namespace

TestPki &TestPki::shared()
{
    // Constructed on the first call and destroyed at program exit, when the temporary directory is
    // removed with it.
    static TestPki instance;
    return instance;
}

TestPki::TestPki() : m_dir(std::make_unique<QTemporaryDir>())
{
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    QFile ext(path(QStringLiteral("ext.cnf")));
    if (!ext.open(QIODevice::WriteOnly) || ext.write(extensions) < 0) {
        m_error = QStringLiteral("cannot write ext.cnf");
        return;
    }
    // Flushes the buffered text to disk before openssl, a separate process, reads the file.
    ext.close();

    // The && chain stops at the first failure, so m_error keeps the message of the step that
    // broke. Each key precedes its certificate and each issuer precedes what it signs. "stranger"
    // is a second self-signed root; "untrusted" has the same subject and section as "server", so
    // the two differ in their issuer and key, not in the names they are valid for.
    const bool made = makeKey(QStringLiteral("root"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("root"), QStringLiteral("/CN=Kiosk Test Root CA"), {}, QStringLiteral("root"))
        && makeKey(QStringLiteral("intermediate"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("intermediate"), QStringLiteral("/CN=Kiosk Test Client CA"),
                           QStringLiteral("root"), QStringLiteral("intermediate"))
        && makeKey(QStringLiteral("server"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("server"), QStringLiteral("/CN=localhost"), QStringLiteral("root"),
                           QStringLiteral("server"))
        && makeKey(QStringLiteral("othername"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("othername"), QStringLiteral("/CN=other.invalid"), QStringLiteral("root"),
                           QStringLiteral("othername"))
        && makeKey(QStringLiteral("stranger"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("stranger"), QStringLiteral("/CN=Kiosk Test Stranger CA"), {},
                           QStringLiteral("root"))
        && makeKey(QStringLiteral("untrusted"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("untrusted"), QStringLiteral("/CN=localhost"), QStringLiteral("stranger"),
                           QStringLiteral("server"))
        && makeKey(QStringLiteral("ecclient"), QStringLiteral("EC"))
        && makeCertificate(QStringLiteral("ecclient"), QStringLiteral("/CN=Kiosk Test Device EC"),
                           QStringLiteral("intermediate"), QStringLiteral("client"))
        && makeKey(QStringLiteral("rsaclient"), QStringLiteral("RSA"))
        && makeCertificate(QStringLiteral("rsaclient"), QStringLiteral("/CN=Kiosk Test Device RSA"),
                           QStringLiteral("intermediate"), QStringLiteral("client"))
        // The other PEM forms of the keys.
        && run({QStringLiteral("pkey"), QStringLiteral("-in"), path(QStringLiteral("rsaclient.key")),
                QStringLiteral("-traditional"), QStringLiteral("-out"), path(QStringLiteral("rsa-pkcs1.key"))})
        && run({QStringLiteral("pkey"), QStringLiteral("-in"), path(QStringLiteral("ecclient.key")),
                QStringLiteral("-traditional"), QStringLiteral("-out"), path(QStringLiteral("ec-sec1.key"))});
    // The identities and credentials stay default-constructed, and run() has already set the
    // error.
    if (!made)
        return;

    // Parses the key as EC, so it suits only identities made with makeKey's EC branch; an RSA key
    // would come out null. A file that cannot be read yields empty bytes, hence null objects, and
    // is reported through the same check.
    const auto identity = [this](const QString &name) {
        ServerIdentity id;
        id.certificate = QSslCertificate(read(name + u".pem"), QSsl::Pem);
        id.key = QSslKey(read(name + u".key"), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
        if (id.certificate.isNull() || id.key.isNull())
            m_error = u"cannot read the identity " + name;
        return id;
    };
    m_server = identity(QStringLiteral("server"));
    m_otherName = identity(QStringLiteral("othername"));
    m_untrusted = identity(QStringLiteral("untrusted"));
    const QByteArray intermediate = read(QStringLiteral("intermediate.pem"));
    // PEM blocks can simply be concatenated into a chain, leaf first. The root is left out because
    // the verifying side must already hold it.
    m_ecClient = {read(QStringLiteral("ecclient.pem")) + intermediate, read(QStringLiteral("ecclient.key"))};
    // Takes the converted traditional key, not rsaclient.key, so the two client credentials cover
    // different PEM forms as well as different algorithms.
    m_rsaClient = {read(QStringLiteral("rsaclient.pem")) + intermediate, read(QStringLiteral("rsa-pkcs1.key"))};
}

QString TestPki::rootCaPath() const { return path(QStringLiteral("root.pem")); }

QList<QSslCertificate> TestPki::rootCa() const { return QSslCertificate::fromData(read(QStringLiteral("root.pem"))); }

// An unknown form gives an empty array, the same result as a file that cannot be read.
QByteArray TestPki::keyPem(const QString &form) const
{
    if (form == u"rsa-pkcs1")
        return read(QStringLiteral("rsa-pkcs1.key"));
    if (form == u"rsa-pkcs8")
        return read(QStringLiteral("rsaclient.key"));
    if (form == u"ec-sec1")
        return read(QStringLiteral("ec-sec1.key"));
    if (form == u"ec-pkcs8")
        return read(QStringLiteral("ecclient.key"));
    return {};
}

QString TestPki::path(const QString &name) const { return m_dir->filePath(name); }

// Blocks until openssl ends. Success needs a normal exit with code 0 within 60000 ms; in every
// other case the command line and its output go to m_error.
bool TestPki::run(const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir->path());
    // openssl reports problems on standard error; merging the channels lets one readAll() pick
    // them up for the message.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // Test set-up only: the program is short and nothing else runs meanwhile.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        // errorString() matters when the program could not be started at all, as there is no
        // output then.
        m_error = u"openssl " + arguments.join(u' ') + u" failed: " + QString::fromLocal8Bit(openssl.readAll())
            + openssl.errorString();
        return false;
    }
    return true;
}

// genpkey writes PKCS#8, which is why the constructor converts copies to get the traditional
// forms. Any algorithm other than "EC" is given the RSA size option, so a third algorithm needs a
// branch of its own.
bool TestPki::makeKey(const QString &name, const QString &algorithm)
{
    QStringList arguments{QStringLiteral("genpkey"), QStringLiteral("-algorithm"), algorithm};
    if (algorithm == u"EC")
        arguments << QStringLiteral("-pkeyopt") << QStringLiteral("ec_paramgen_curve:P-256");
    else
        arguments << QStringLiteral("-pkeyopt") << QStringLiteral("rsa_keygen_bits:2048");
    arguments << QStringLiteral("-out") << path(name + u".key");
    return run(arguments);
}

// Works in two steps: a signing request made with the key of the same name, then a certificate
// signed from it. The key file must already exist, and so must the issuer's .pem and .key when an
// issuer is named.
bool TestPki::makeCertificate(const QString &name, const QString &subject, const QString &issuer,
                              const QString &section)
{
    if (!run({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-key"), path(name + u".key"),
              QStringLiteral("-subj"), subject, QStringLiteral("-out"), path(name + u".csr")}))
        return false;
    // The extensions come from ext.cnf, not from the request. The upper bound of bounded() is
    // exclusive, so serials run from 1 to 2^30 - 1; choosing them here avoids a serial file. Two
    // days of validity are enough because the files are made anew for each program.
    QStringList arguments{QStringLiteral("x509"),    QStringLiteral("-req"),     QStringLiteral("-in"),
                          path(name + u".csr"),      QStringLiteral("-days"),    QStringLiteral("2"),
                          QStringLiteral("-extfile"), path(QStringLiteral("ext.cnf")), QStringLiteral("-extensions"),
                          section,                   QStringLiteral("-set_serial"),
                          QString::number(QRandomGenerator::global()->bounded(1, 1 << 30)),
                          QStringLiteral("-out"),    path(name + u".pem")};
    // An empty issuer means self-signed: the certificate's own key signs it, as for "root" and
    // "stranger".
    if (issuer.isEmpty())
        arguments << QStringLiteral("-signkey") << path(name + u".key");
    else
        arguments << QStringLiteral("-CA") << path(issuer + u".pem") << QStringLiteral("-CAkey") << path(issuer + u".key");
    return run(arguments);
}

// An unreadable file and an empty one look the same to the caller.
QByteArray TestPki::read(const QString &name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kiosk::test
