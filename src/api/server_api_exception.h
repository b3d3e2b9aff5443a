// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QString>

#include <exception>
#include <optional>

namespace kiosk {

// Every failure of the daemon link that a screen must handle. Screens catch by class, the
// most specific first. Every member prints as "ServerApiException" or
// "ServerApiException: <detail>"; the log's "### <type>" line names the actual class.
class ServerApiException : public Error {
public:
    ServerApiException() = default;
    explicit ServerApiException(QString detail, std::exception_ptr cause = {})
        : m_detail(std::move(detail)), m_cause(std::move(cause))
    {
    }

    const std::optional<QString> &detail() const { return m_detail; }

    QString typeName() const override { return QStringLiteral("ServerApiException"); }
    QString toString() const override;
    std::exception_ptr cause() const override { return m_cause; }

private:
    std::optional<QString> m_detail;
    std::exception_ptr m_cause;
};

// No answer from the daemon within the time limit.
class ServerApiTimeoutException : public ServerApiException {
public:
    ServerApiTimeoutException() : ServerApiException(QStringLiteral("Timeout")) {}
    QString typeName() const override { return QStringLiteral("ServerApiTimeoutException"); }
};

// The request could not be sent: there is no connection to the daemon (it is being opened,
// or the daemon is away). Nothing waits for an answer; the connection's next opening is
// announced as updates, which is when asking again makes sense.
class ServerApiNotConnectedException : public ServerApiException {
public:
    ServerApiNotConnectedException() : ServerApiException(QStringLiteral("Not connected")) {}
    QString typeName() const override { return QStringLiteral("ServerApiNotConnectedException"); }
};

// The details query names a fileset the catalog does not list.
class ServerApiNotFoundException : public ServerApiException {
public:
    QString typeName() const override { return QStringLiteral("ServerApiNotFoundException"); }
};

// The caller's cancel token was cancelled, or a web call was aborted through it.
class ServerApiCancelledException : public ServerApiException {
public:
    QString typeName() const override { return QStringLiteral("ServerApiCancelledException"); }
};

// The device is locked (controller state or HTTP status 423).
class ServerApiDeviceLockedException : public ServerApiException {
public:
    QString typeName() const override { return QStringLiteral("ServerApiDeviceLockedException"); }
};

// The device is reported missing; handled wherever a locked device is.
class ServerApiDeviceMissingException : public ServerApiDeviceLockedException {
public:
    QString typeName() const override { return QStringLiteral("ServerApiDeviceMissingException"); }
};

// A web response could not be parsed.
class ServerApiBadFormatException : public ServerApiException {
public:
    QString typeName() const override { return QStringLiteral("ServerApiBadFormatException"); }
};

} // namespace kiosk
