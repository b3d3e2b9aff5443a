// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "simulator.h"

#include "http_server.h"
#include "install_jobs.h"
#include "notification_store.h"
#include "plist_config_writer.h"
#include "scenario.h"
#include "server_routes.h"
#include "sim_daemon.h"
#include "sim_device.h"
#include "sim_log.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace kiosk::sim {

namespace {

// Split at newlines to form the reply to "help", so the last line has no newline, which would add
// an empty line to the reply.
QString helpText()
{
    return QStringLiteral(
        "status                   ports, paths, device flags and running jobs\n"
        "lock | unlock            set the device's locked status\n"
        "missing | found          report the device missing, or tracked again\n"
        "link-down | link-up      cut or restore the daemon's link to the server (connected)\n"
        "unenrol | enrol          unenrol the device, or enrol it again\n"
        "drop                     close the kiosk's connection (it reconnects)\n"
        "garble on | garble off   send the kiosk only frames it cannot read, or normal ones\n"
        "notify TITLE [BODY [URL [LABEL]]]  add a notification for every user\n"
        "http 423 | http 500 | http ok      make the server's kiosk endpoints fail, or answer\n"
        "delay MS                 answer the kiosk's queries MS milliseconds late (0: at once)\n"
        "set-status REVISION STATUS [ERROR]  set a fileset's status (a wire text)\n"
        "quit                     stop the simulator");
}

ControlReply ok(const QString &line)
{
    return {true, {line}};
}

ControlReply failed(const QString &line)
{
    return {false, {line}};
}

} // namespace

Simulator::Simulator(SimOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

// Defaulted here, where the includes make the owned classes complete, as deleting them through a
// unique_ptr requires.
Simulator::~Simulator() = default;

// Empty until start() has created the control object. The port getters below likewise give 0
// before their server exists, so statusLines() can be built at any stage.
QString Simulator::controlSocketPath() const
{
    return m_control ? m_control->socketPath() : QString();
}

quint16 Simulator::kioskPort() const
{
    return m_daemon ? m_daemon->port() : 0;
}

quint16 Simulator::httpsPort() const
{
    return m_https ? m_https->port() : 0;
}

quint16 Simulator::httpPort() const
{
    return m_http ? m_http->port() : 0;
}

// Finishes with an empty string on success and otherwise with the error text. What was created
// before a failure stays in the members. The only suspension is the wait for the certificates;
// everything after it runs in one go.
QCoro::Task<QString> Simulator::start()
{
    QPointer<Simulator> self(this);

    if (m_options.workDir.isEmpty()) {
        // Kept in a member because QTemporaryDir deletes the directory when it is destroyed, and
        // the keys and the control socket have to outlast this function.
        m_tempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessd-sim-XXXXXX"));
        if (!m_tempDir->isValid())
            co_return QStringLiteral("cannot create a temporary directory: ") + m_tempDir->errorString();
        m_workDir = m_tempDir->path();
    } else {
        m_workDir = QDir(m_options.workDir).absolutePath();
        if (!QDir().mkpath(m_workDir))
            co_return QStringLiteral("cannot create ") + m_workDir;
    }
    // The option wins over the environment, and the environment over the work directory. A
    // variable that is set but empty counts as not set.
    m_configPath = !m_options.configPath.isEmpty() ? m_options.configPath : qEnvironmentVariable("KIOSK_TESSD_CONFIG");
    if (m_configPath.isEmpty())
        m_configPath = QDir(m_workDir).filePath(QStringLiteral("tessd.plist"));
    // A relative path is resolved against the current directory, so "out/t.plist" started in /work
    // is logged as "/work/out/t.plist" and can be used from elsewhere.
    m_configPath = QFileInfo(m_configPath).absoluteFilePath();

    Scenario scenario;
    if (m_options.catalogPath.isEmpty()) {
        scenario = sampleScenario();
    } else {
        QString error;
        std::optional<Scenario> loaded = loadScenarioFile(m_options.catalogPath, &error);
        if (!loaded)
            co_return error;
        scenario = std::move(*loaded);
    }

    // The device id goes into the certificates' creation, so the scenario has to be loaded first.
    TestPki pki = co_await createTestPki(m_workDir, scenario.device.deviceId);
    // The simulator may have been deleted during the wait. In that case no member may be touched,
    // so this check comes before the first use of one.
    if (!self)
        co_return QStringLiteral("stopped");
    if (!pki.error.isEmpty())
        co_return pki.error;
    m_pki = pki;

    // Copied out now because the scenario is moved into the device below; the configuration at the
    // end still needs these values.
    const QList<SimBooster> boosters = scenario.boosters;
    const int tickle = scenario.tickleInterval;
    const int fileCheck = scenario.fileCheckInterval;
    const QList<ScenarioNotification> notifications = scenario.notifications;
    m_device = std::make_unique<SimDevice>(std::move(scenario));
    m_notifications = std::make_unique<NotificationStore>(notifications, QDateTime::currentDateTime());
    // The jobs and the daemon keep working with plain pointers to the device, so m_device must not
    // be replaced once they exist.
    m_jobs = new InstallJobs(m_device.get(), m_options.speed, this);
    m_daemon = new SimDaemon(m_device.get(), m_jobs, m_notifications.get(), this);
    m_daemon->setResponseDelay(m_options.responseDelayMs);

    // The management server: only clients with a certificate of the test CA get through.
    QFile certFile(m_pki.serverCertPath);
    QFile keyFile(m_pki.serverKeyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        co_return QStringLiteral("cannot read the server certificate in ") + m_workDir;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    // The key is read as an elliptic-curve key; one of another type would come out null and be
    // caught by the check below.
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem));
    tls.setCaCertificates(QSslCertificate::fromData(m_pki.caCertPem, QSsl::Pem));
    // Has to be set explicitly: by default a Qt server socket only asks for a client certificate
    // and accepts a client that has none.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Qt's constructors report unreadable PEM only by giving a null object. Checking here turns
    // that into a start error instead of handshakes that fail later.
    if (tls.localCertificate().isNull() || tls.privateKey().isNull())
        co_return QStringLiteral("openssl made a server certificate that Qt cannot read");

    SimDevice *device = m_device.get();
    // Captures this rather than a status value, so m_forcedStatus is read for each request and the
    // "http" command applies from the next one on.
    m_https = new HttpServer(
        [this, device](const HttpRequest &request) { return managementResponse(request, *device, m_forcedStatus); },
        tls, this);
    // Gets no forced status, so icons are still served while "http 500" makes the management
    // server fail.
    m_http = new HttpServer([device](const HttpRequest &request) { return iconResponse(request, *device); }, {}, this);
    connect(m_https, &HttpServer::requestServed, this, [](const QByteArray &path, int status) {
        simLog(QStringLiteral("HTTPS GET %1 -> %2").arg(QString::fromUtf8(path)).arg(status));
    });
    connect(m_https, &HttpServer::handshakeRejected, this, [](const QString &reason) {
        simLog(QStringLiteral("HTTPS client rejected: ") + reason);
    });
    connect(m_http, &HttpServer::requestServed, this, [](const QByteArray &path, int status) {
        simLog(QStringLiteral("HTTP GET %1 -> %2").arg(QString::fromUtf8(path)).arg(status));
    });
    // The cast loses nothing for ports from parseCommandLine(), which limits them to 0 to 65535.
    if (!m_https->listen(quint16(m_options.httpsPort)))
        co_return QStringLiteral("management server cannot listen: ") + m_https->errorString();
    if (!m_http->listen(quint16(m_options.httpPort)))
        co_return QStringLiteral("icon server cannot listen: ") + m_http->errorString();

    // Only after listen() is the real port known when 0 was asked for. The icon address also has
    // to be set before the daemon accepts a kiosk, because it is put into the records of the first
    // state.
    device->setIconBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_http->port()));
    device->setInventoryServer(QStringLiteral("127.0.0.1"), m_https->port());
    if (m_options.sendSecurity)
        m_daemon->setSecurity(Security{QString::fromUtf8(m_pki.clientCertChainPem), QString::fromUtf8(m_pki.clientKeyPem)});
    // Opened after both HTTP servers, so a kiosk that connects at once can already reach the
    // addresses it is told.
    if (!m_daemon->listen(quint16(m_options.kioskPort)))
        co_return QStringLiteral("daemon cannot listen: ") + m_daemon->errorString();

    // Created once everything control() works on exists. The name "ctl.sock" has to match the one
    // parseCommandLine() builds for "ctl --dir".
    m_control = new SimControl([this](const QStringList &words) { return control(words); }, this);
    const QString controlError = m_control->listen(QDir(m_workDir).filePath(QStringLiteral("ctl.sock")));
    if (!controlError.isEmpty())
        co_return QStringLiteral("control socket: ") + controlError;
    if (m_options.readStdin)
        m_control->readStandardInput();

    // Written after all servers listen and filled from their real ports, not from the options,
    // which may be 0. A kiosk that reads the new file therefore finds open ports.
    SimDaemonConfig config;
    config.server = QStringLiteral("127.0.0.1");
    config.kioskPort = m_daemon->port();
    config.primaryPort = m_https->port();
    config.debugLevel = m_options.debugLevel;
    config.tickleInterval = tickle;
    config.fileCheckInterval = fileCheck;
    config.boosters = boosters;
    const QString writeError = writeTessdConfig(m_configPath, config);
    if (!writeError.isEmpty())
        co_return QStringLiteral("cannot write %1: %2").arg(m_configPath, writeError);

    for (const QString &line : statusLines())
        simLog(line);
    // Logged only when the configuration is in place, so a script can wait for this line. The
    // automatic jobs start after it.
    simLog(QStringLiteral("ready"));
    m_jobs->startAutoJobs();
    co_return QString();
}

QStringList Simulator::statusLines() const
{
    QStringList lines;
    lines << QStringLiteral("config: %1").arg(m_configPath) << QStringLiteral("ca certificate: %1").arg(m_pki.caCertPath)
          << QStringLiteral("control socket: %1").arg(controlSocketPath())
          << QStringLiteral("daemon port: %1, https port: %2, http port: %3").arg(kioskPort()).arg(httpsPort()).arg(httpPort());
    // The device also stands for the daemon and the jobs: start() creates all three without a
    // suspension in between, so neither pointer needs its own check. Before that only the paths
    // and ports are listed.
    if (m_device) {
        lines << QStringLiteral("device %1: enrolled %2, connected %3, locked %4, missing %5, %6 filesets")
                     .arg(m_device->deviceId())
                     .arg(m_device->enrolled())
                     .arg(m_device->connected())
                     .arg(m_device->locked())
                     .arg(m_device->missing())
                     .arg(m_device->revisionIds().size());
        lines << QStringLiteral("kiosks connected: %1, jobs running: %2, server answers: %3, query delay: %4 ms")
                     .arg(m_daemon->connectionCount())
                     .arg(m_jobs->runningJobs())
                     .arg(m_forcedStatus == 0 ? QStringLiteral("normally") : QString::number(m_forcedStatus))
                     .arg(m_daemon->responseDelay());
    }
    return lines;
}

// Only the command word is lower-cased; arguments keep their case, as titles and status texts
// need. "help", "status" and refused commands return early and are not logged. An empty list gives
// an empty command, which is refused as unknown.
ControlReply Simulator::control(const QStringList &words)
{
    const QString command = words.value(0).toLower();
    const QStringList args = words.mid(1);
    if (command == u"help")
        return {true, helpText().split(u'\n')};
    // "help" is answered before this check and so works at any time. The other commands need what
    // start() builds.
    if (!m_device)
        return failed(QStringLiteral("not started yet"));
    ControlReply reply;
    if (command == u"status") {
        return {true, statusLines()};
    } else if (command == u"lock" || command == u"unlock") {
        m_device->setLocked(command == u"lock");
        reply = ok(command == u"lock" ? QStringLiteral("device locked") : QStringLiteral("device unlocked"));
    } else if (command == u"missing" || command == u"found") {
        m_device->setMissing(command == u"missing");
        reply = ok(command == u"missing" ? QStringLiteral("device reported missing") : QStringLiteral("device tracked again"));
    } else if (command == u"link-down" || command == u"link-up") {
        m_device->setConnected(command == u"link-up");
        reply = ok(command == u"link-up" ? QStringLiteral("link to the server restored")
                                         : QStringLiteral("link to the server cut"));
    } else if (command == u"unenrol" || command == u"unenroll" || command == u"enrol" || command == u"enroll") {
        // Tells the pairs apart in both spellings: "enrol" and "enroll" begin with "enrol", while
        // "unenrol" and "unenroll" do not.
        const bool enrol = command.startsWith(u"enrol");
        m_device->setEnrolled(enrol);
        reply = ok(enrol ? QStringLiteral("device enrolled") : QStringLiteral("device unenrolled"));
    } else if (command == u"drop") {
        // Counted before the connections are closed, as the reply reports how many there were.
        const int count = m_daemon->connectionCount();
        m_daemon->dropConnections();
        reply = ok(QStringLiteral("dropped %1 kiosk connection(s)").arg(count));
    } else if (command == u"garble") {
        if (args.size() != 1 || (args[0] != u"on" && args[0] != u"off"))
            return failed(QStringLiteral("garble needs on or off"));
        m_daemon->setGarbled(args[0] == u"on");
        reply = ok(args[0] == u"on" ? QStringLiteral("frames to the kiosk are garbled")
                                    : QStringLiteral("frames to the kiosk are readable"));
    } else if (command == u"notify") {
        if (args.isEmpty())
            return failed(QStringLiteral("notify needs a title"));
        // Defaults apply only to missing arguments, so an empty body given on purpose stays empty.
        // The label "Open" is used only when a URL argument was given: "notify Hi" has neither,
        // while "notify Hi Text URL" gets "Open".
        const std::int64_t id = m_notifications->add(
            args[0], args.value(1, QStringLiteral("A message from your administrator.")),
            QStringLiteral("tessd-sim operator"), args.value(2), args.value(3, args.size() > 2 ? QStringLiteral("Open") : QString()));
        // Comes after the add, so that the new notification is already in the store when the
        // daemon announces it.
        m_daemon->announceNotifications();
        reply = ok(QStringLiteral("notification %1 added").arg(id));
    } else if (command == u"http") {
        const QString mode = args.value(0).toLower();
        bool isNumber = false;
        const int status = mode.toInt(&isNumber);
        // 0 stands for normal answers and can be reached only through "ok", since numbers outside
        // 400 to 599 are refused. "http 404" is accepted; "http 200" is refused and leaves the
        // earlier setting in force.
        if (mode == u"ok")
            m_forcedStatus = 0;
        else if (isNumber && status >= 400 && status <= 599)
            m_forcedStatus = status;
        else
            return failed(QStringLiteral("http wants ok or a status from 400 to 599"));
        reply = ok(m_forcedStatus == 0 ? QStringLiteral("server answers normally")
                                       : QStringLiteral("server answers %1").arg(m_forcedStatus));
    } else if (command == u"delay") {
        bool isNumber = false;
        const int ms = args.value(0).toInt(&isNumber);
        if (!isNumber || ms < 0)
            return failed(QStringLiteral("delay wants milliseconds"));
        m_daemon->setResponseDelay(ms);
        reply = ok(QStringLiteral("queries answered after %1 ms").arg(ms));
    } else if (command == u"set-status") {
        bool isNumber = false;
        const std::int64_t id = args.value(0).toLongLong(&isNumber);
        // A missing or non-numeric id fails the first test. The lookup then keeps setStatus() from
        // being called for a revision the catalog lacks.
        if (!isNumber || !m_device->fileset(id))
            return failed(QStringLiteral("set-status wants a known revision id"));
        const QString text = args.value(1);
        const KioskFilesetStatus status = filesetStatusFromString(text);
        // The parser gives invalid for texts it does not know, but invalid is also a status with
        // its own wire text. Only the exact text "INVALID" may select it; a mistyped status is
        // refused.
        if (status == KioskFilesetStatus::invalid && text != u"INVALID")
            return failed(QStringLiteral("\"%1\" is no fileset status").arg(text));
        // The remaining words form the message, so "disk is full" needs no quotes. Without them,
        // an earlier error message is cleared, as is the progress.
        m_device->setStatus(id, status, std::nullopt,
                            args.size() > 2 ? std::optional(args.mid(2).join(u' ')) : std::nullopt);
        reply = ok(QStringLiteral("fileset %1 is now %2").arg(id).arg(text));
    } else if (command == u"quit" || command == u"exit") {
        // A directly connected slot runs before the reply is returned. It must not delete the
        // simulator there, because its child m_control is still waiting for this call.
        Q_EMIT quitRequested();
        reply = ok(QStringLiteral("stopping"));
    } else {
        return failed(QStringLiteral("unknown command \"%1\"; try: help").arg(command));
    }
    // Reached only by accepted commands, and gives one line such as "control: lock -> device
    // locked".
    simLog(QStringLiteral("control: ") + words.join(u' ') + QStringLiteral(" -> ") + reply.lines.value(0));
    return reply;
}

} // namespace kiosk::sim
