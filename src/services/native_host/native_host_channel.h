// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace kiosk {

template<typename T> class Completer;

// One call on the native host channel: a method name and its arguments (null when none).
// Values are those JSON can carry: null (an invalid QVariant), truth values, numbers,
// texts, lists and maps.
struct MethodCall {
    QString method;
    QVariant arguments;
};

// The host answered a call with an error, or does not know the method.
class NativeHostException : public Error {
public:
    NativeHostException(QString code, QString message) : m_code(std::move(code)), m_message(std::move(message)) {}

    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }

    QString typeName() const override { return QStringLiteral("NativeHostException"); }
    // "NativeHostException(<code>, <message>)"
    QString toString() const override;

private:
    QString m_code;
    QString m_message;
};

// The program's end of the named two-way method channel to the native host application.
//
// Calls from the program to the host go through invokeMethod. Calls from the host to the
// program reach the handler installed with setMethodCallHandler; a call that arrives before
// any handler is installed waits for one, so a host may call as soon as the channel exists.
class NativeHostChannel : public QObject {
    Q_OBJECT
public:
    // The maker's web domain followed by "/kiosk2/native"; the host uses the same name.
    static QString channelName();

    // Yields the answer (null for none); an invalid QVariant stands for null.
    using MethodCallHandler = std::function<QVariant(const MethodCall &call)>;

    explicit NativeHostChannel(QObject *parent = nullptr);
    ~NativeHostChannel() override;

    // Program to host. Fails with NativeHostException when the host answers with an error.
    virtual QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) = 0;

    // Host to program. Replaces any earlier handler.
    void setMethodCallHandler(MethodCallHandler handler);

    // Delivers one call of the host (used by the transport that carries the channel).
    QCoro::Task<QVariant> handleCallFromHost(MethodCall call);
    // Calls of the host that wait for a handler.
    int waitingHostCalls() const { return m_waiting; }

private:
    MethodCallHandler m_handler;
    int m_waiting = 0;
    std::unique_ptr<Completer<void>> m_handlerInstalled;
};

} // namespace kiosk
