// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

namespace kiosk {

// A configuration source could not deliver its values (unreadable file, unknown format,
// wrong top-level kind). Readers turn it into the default configuration.
class ConfigReaderException : public Error {
public:
    explicit ConfigReaderException(QString message) : m_message(std::move(message)) {}

    const QString &message() const { return m_message; }
    QString typeName() const override { return QStringLiteral("ConfigReaderException"); }
    QString toString() const override { return QStringLiteral("ConfigReaderException: ") + m_message; }

private:
    QString m_message;
};

} // namespace kiosk
