// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "sim_control.h"
#include "sim_options.h"
#include "test_pki.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <memory>

namespace kiosk::sim {

class HttpServer;
class InstallJobs;
class NotificationStore;
class SimDaemon;
class SimDevice;

// One simulator run: the work directory and its test CA, the simulated device, the daemon
// the kiosk connects to, the management server, and the control channel.
class Simulator : public QObject {
    Q_OBJECT
public:
    explicit Simulator(SimOptions options, QObject *parent = nullptr);
    ~Simulator() override;

    // Sets everything up and writes the configuration last, so a kiosk that finds the file
    // finds a daemon listening. Returns an error text, empty on success.
    QCoro::Task<QString> start();

    ControlReply control(const QStringList &words);

    const QString &workDir() const { return m_workDir; }
    const QString &configPath() const { return m_configPath; }
    QString caCertPath() const { return m_pki.caCertPath; }
    QString controlSocketPath() const;
    quint16 kioskPort() const;
    quint16 httpsPort() const;
    quint16 httpPort() const;
    const TestPki &pki() const { return m_pki; }

    SimDevice *device() const { return m_device.get(); }
    SimDaemon *daemon() const { return m_daemon; }
    InstallJobs *jobs() const { return m_jobs; }
    NotificationStore *notifications() const { return m_notifications.get(); }
    int forcedHttpStatus() const { return m_forcedStatus; }
    HttpServer *httpsServer() const { return m_https; }

Q_SIGNALS:
    void quitRequested();

private:
    QStringList statusLines() const;

    SimOptions m_options;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_workDir;
    QString m_configPath;
    TestPki m_pki;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<NotificationStore> m_notifications;
    InstallJobs *m_jobs = nullptr;
    SimDaemon *m_daemon = nullptr;
    HttpServer *m_https = nullptr;
    HttpServer *m_http = nullptr;
    SimControl *m_control = nullptr;
    int m_forcedStatus = 0;
};

} // namespace kiosk::sim
