// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_control.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace kiosk::sim {

namespace {

// Limits each single wait of the client, not the whole exchange.
constexpr int kClientTimeoutMs = 10'000;

// The first line is the verdict and the handler's lines follow: a good reply with the lines a and
// b becomes "ok\na\nb\n". runControlClient() relies on this first line for its exit status.
QByteArray encodeReply(const ControlReply &reply)
{
    QByteArray out = reply.ok ? "ok\n" : "error\n";
    for (const QString &line : reply.lines)
        out += line.toUtf8() + '\n';
    return out;
}

} // namespace

QStringList splitControlLine(const QString &line)
{
    QStringList words;
    QString current;
    bool quoted = false;
    // Kept apart from current so that a pair of quotes with nothing between them still counts as a
    // word. Quotes may also open inside a word: a"b c"d gives the single word ab cd.
    bool inWord = false;
    for (const QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << current;
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord)
        words << current;
    return words;
}

SimControl::SimControl(ControlHandler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

SimControl::~SimControl() = default;

QString SimControl::listen(const QString &path)
{
    // A socket file left by a run that ended abruptly would make listen() fail, so it is removed
    // first.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    // The access option takes effect when the socket is created, so it must be set before
    // listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
        return m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // A command may arrive in pieces; until its newline is there, the data stays in
                // the socket and a later readyRead tries again.
                if (!socket->canReadLine())
                    return;
                const QString line = QString::fromUtf8(socket->readLine()).trimmed();
                socket->write(encodeReply(execute(line)));
                // Each connection carries one command. Closing happens after the pending reply has
                // been written, and it tells the client that the reply is complete.
                socket->disconnectFromServer();
            });
        }
    });
    return {};
}

QString SimControl::socketPath() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void SimControl::readStandardInput()
{
    if (m_stdinNotifier)
        return;
    m_stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdinNotifier, &QSocketNotifier::activated, this, &SimControl::readStdinLine);
}

void SimControl::readStdinLine()
{
    char chunk[4096];
    // A single read per activation takes what is there without waiting for more. Going through
    // stdio instead could leave lines in its buffer, where the notifier does not see them.
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // End of input (or a closed terminal): keep running, just stop listening to it.
        m_stdinNotifier->setEnabled(false);
        return;
    }
    m_stdinBuffer.append(chunk, qsizetype(n));
    qsizetype newline;
    // One chunk can hold several commands or end in the middle of one; the unfinished rest waits
    // in the buffer for the next read.
    while ((newline = m_stdinBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_stdinBuffer.left(newline)).trimmed();
        m_stdinBuffer.remove(0, newline + 1);
        if (line.isEmpty())
            continue;
        const QByteArray answer = encodeReply(execute(line));
        std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
        // Output to a pipe is block-buffered, so without the flush a program driving the simulator
        // would wait for its answer.
        std::fflush(stdout);
    }
}

ControlReply SimControl::execute(const QString &line)
{
    const QStringList words = splitControlLine(line);
    if (words.isEmpty())
        return {false, {QStringLiteral("empty command; try: help")}};
    return m_handler(words);
}

int runControlClient(const QString &socketPath, const QStringList &words)
{
    // A one-shot command-line client: blocking waits are fine here, there is no event loop
    // with other work to keep going.
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kClientTimeoutMs)) {
        std::fprintf(stderr, "tessd-sim ctl: cannot reach %s: %s\n", qPrintable(socketPath),
                     qPrintable(socket.errorString()));
        return 2;
    }
    QStringList quoted;
    // Quotes keep a word with spaces whole when the server splits the line again.
    for (const QString &word : words)
        quoted << (word.contains(u' ') ? u'"' + word + u'"' : word);
    socket.write(quoted.join(u' ').toUtf8() + '\n');
    socket.flush();
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(kClientTimeoutMs))
        answer += socket.readAll();
    // Picks up bytes that arrived together with the disconnect, after which the loop no longer
    // runs.
    answer += socket.readAll();
    const bool ok = answer.startsWith("ok\n");
    const QByteArray text = answer.mid(answer.indexOf('\n') + 1);
    std::fwrite(text.constData(), 1, size_t(text.size()), ok ? stdout : stderr);
    if (answer.isEmpty()) {
        std::fprintf(stderr, "tessd-sim ctl: no answer\n");
        return 2;
    }
    // 0 means the command was accepted and 1 that it was refused; 2, returned above, means there
    // was no connection or no answer.
    return ok ? 0 : 1;
}

} // namespace kiosk::sim
