// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/native_host/native_host_socket.h"
#include "services/native_host/native_host_wire.h"

#include <QCoro/QCoroTask>
#include <QLocalServer>
#include <QObject>
#include <QPointer>

#include <memory>

class QLocalSocket;
class QLockFile;

namespace kiosk {

class NativeHostChannel;
class PrefixLogger;

// Carries the native host channel's calls from other processes of the same user into this
// program, and makes the program a single instance per user.
//
// claim() takes the per-user instance lock and, holding it, listens on the channel's socket.
// Only one live process of a user holds the lock; a later start finds it held and hands
// over to the running one instead (see callNativeHost). A lock left by a process that died
// is taken over, and so is its stale socket file.
//
// Connections from another user id are closed unanswered (checked with SO_PEERCRED).
class NativeHostServer : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        primary,   // this process serves the channel
        secondary, // another live process of this user does
        failed,    // neither; errorString() tells why
    };

    NativeHostServer(NativeHostChannel *channel, NativeHostSocketLocation location, QObject *parent = nullptr);
    ~NativeHostServer() override;

    Claim claim();
    bool isListening() const;
    const QString &errorString() const { return m_error; }
    const NativeHostSocketLocation &location() const { return m_location; }

Q_SIGNALS:
    // A connection was closed because it broke the encoding or came from another user.
    void connectionRefused(const QString &reason);

private:
    void onNewConnection();
    void refuse(QLocalSocket *socket, const QString &reason);
    QCoro::Task<void> answer(QPointer<QLocalSocket> socket, native_host_wire::Message call);

    QPointer<NativeHostChannel> m_channel;
    NativeHostSocketLocation m_location;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    QString m_error;
    std::unique_ptr<PrefixLogger> m_logger;
};

// Calls one method on the channel served by another process (the running instance) and
// yields its answer. Fails with NativeHostException: "unreachable" when no process serves
// the socket, "timeout" when no answer came in time, or the code the server answered with.
QCoro::Task<QVariant> callNativeHost(QString socketPath, MethodCall call, std::chrono::milliseconds timeout);

} // namespace kiosk
