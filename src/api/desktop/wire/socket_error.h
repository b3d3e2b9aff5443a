// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QAbstractSocket>
#include <QString>

namespace kiosk {

// A failure of the connection itself (reset, refused, write failed), as opposed to a
// peer that sent something malformed. Its printable form is "SocketError: <detail>".
class SocketError : public Error {
public:
    explicit SocketError(QString detail, QAbstractSocket::SocketError code = QAbstractSocket::UnknownSocketError)
        : m_detail(std::move(detail)), m_code(code)
    {
    }

    QString typeName() const override { return QStringLiteral("SocketError"); }
    QString toString() const override { return typeName() + u": " + m_detail; }

    const QString &detail() const { return m_detail; }
    QAbstractSocket::SocketError code() const { return m_code; }

private:
    QString m_detail;
    QAbstractSocket::SocketError m_code;
};

} // namespace kiosk
