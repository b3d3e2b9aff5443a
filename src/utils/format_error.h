// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QString>

namespace kiosk {

// Data that does not have the expected form (bad Base64, an unreadable date).
class FormatError : public Error {
public:
    explicit FormatError(QString message) : m_message(std::move(message)) {}
    QString typeName() const override { return QStringLiteral("FormatError"); }
    QString toString() const override { return u"FormatError: " + m_message; }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kiosk
