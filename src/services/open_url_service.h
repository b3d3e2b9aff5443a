// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace kiosk {

// Why an address was not opened. Screens catch this base; the two kinds tell a text that is
// no address from one the system did not open.
class OpenUrlServiceException : public Error {
public:
    OpenUrlServiceException(QString url, QString reason) : m_url(std::move(url)), m_reason(std::move(reason)) {}

    const QString &url() const { return m_url; }
    const QString &reason() const { return m_reason; }

    QString typeName() const override { return QStringLiteral("OpenUrlServiceException"); }
    // "<type>: <reason>: <address>"
    QString toString() const override;

private:
    QString m_url;
    QString m_reason;
};

// The text is not a valid absolute address.
class InvalidUrlException : public OpenUrlServiceException {
public:
    using OpenUrlServiceException::OpenUrlServiceException;
    QString typeName() const override { return QStringLiteral("InvalidUrlException"); }
};

// The system did not open the address (or it was not handed to the system at all).
class CannotOpenUrlException : public OpenUrlServiceException {
public:
    using OpenUrlServiceException::OpenUrlServiceException;
    QString typeName() const override { return QStringLiteral("CannotOpenUrlException"); }
};

// Opens an address in the system's default handler for its scheme.
class OpenUrlService {
public:
    virtual ~OpenUrlService() = default;

    // Completes once the address has been handed to the system; fails with
    // InvalidUrlException or CannotOpenUrlException.
    virtual QCoro::Task<void> openUrl(QString url) = 0;
};

} // namespace kiosk
