// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QString>

namespace kiosk {

// A start-up step that failed. Printable form: "Exception: " + message.
class StartupException : public Error {
public:
    explicit StartupException(QString message) : m_message(std::move(message)) {}
    const QString &message() const { return m_message; }
    QString typeName() const override { return QStringLiteral("Exception"); }
    QString toString() const override { return u"Exception: " + m_message; }

private:
    QString m_message;
};

} // namespace kiosk
