// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/private_session_bus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

namespace kiosk::test {

namespace {

QString daemonProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
}

} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateSessionBus::available()
{
    return !daemonProgram().isEmpty();
}

QString PrivateSessionBus::start()
{
    const QString daemon = daemonProgram();
    if (daemon.isEmpty() || !m_dir.isValid())
        return {};
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(m_dir.path()) + "</listen>"
                 "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    config.close();
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start(daemon, {u"--config-file=" + config.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1"), QStringLiteral("--nopidfile")});
    // The daemon prints its address on one line once it listens.
    QByteArray printed;
    const QDeadlineTimer deadline(10000);
    while (!printed.contains('\n') && m_daemon.waitForReadyRead(int(deadline.remainingTime())))
        printed += m_daemon.readAllStandardOutput();
    if (!printed.contains('\n'))
        return {};
    return QString::fromUtf8(printed).trimmed();
}

} // namespace kiosk::test
