// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

namespace kiosk::sim {

// A throw-away certificate authority for one simulator run, made with the openssl command
// line in the run's own directory: the CA, a server certificate for the loopback address and a
// client certificate that the simulated daemon hands to the kiosk. Nothing of it is ever
// committed; the directory goes away with the run.
struct TestPki {
    QString directory;
    QString caCertPath;     // PEM; the file the kiosk is pointed at to trust the server
    QString serverCertPath; // PEM, signed by the CA, for 127.0.0.1 and localhost
    QString serverKeyPath;
    QByteArray caCertPem;
    QByteArray clientCertChainPem; // client certificate followed by the CA certificate
    QByteArray clientKeyPem;
    QString error; // empty on success
};

// Creates the files in `directory` (which must exist). `deviceId` becomes the client
// certificate's common name.
QCoro::Task<TestPki> createTestPki(QString directory, QString deviceId);

} // namespace kiosk::sim
