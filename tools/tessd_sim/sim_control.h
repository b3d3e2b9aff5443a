// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QSocketNotifier;

namespace kiosk::sim {

// The answer to one control command: its lines, and whether the command was understood.
struct ControlReply {
    bool ok = true;
    QStringList lines;
};

using ControlHandler = std::function<ControlReply(const QStringList &words)>;

// Splits a command line into words; double quotes group words ("notify \"Two words\"").
QStringList splitControlLine(const QString &line);

// Takes control commands from two places: lines on standard input (for a person at the
// terminal) and one-line requests on a local socket (for `tessd-sim ctl` and for tests).
class SimControl : public QObject {
    Q_OBJECT
public:
    explicit SimControl(ControlHandler handler, QObject *parent = nullptr);
    ~SimControl() override;

    // Listens on the local socket at `path` (a file-system path). Returns an error text,
    // empty on success.
    QString listen(const QString &path);
    QString socketPath() const;
    // Starts reading commands from standard input; stops quietly at its end.
    void readStandardInput();

    ControlReply execute(const QString &line);

private:
    void readStdinLine();

    ControlHandler m_handler;
    QLocalServer *m_server = nullptr;
    QSocketNotifier *m_stdinNotifier = nullptr;
    QByteArray m_stdinBuffer;
};

// The client side: sends one command to the socket and prints the answer. Returns the exit
// status for the `ctl` command line (0 when the command was understood).
int runControlClient(const QString &socketPath, const QStringList &words);

} // namespace kiosk::sim
