// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <simdjson.h>

#include <stdexcept>
#include <string>

namespace kiosk::test {

// The compact form of a JSON text: every blank outside strings removed, so a readable
// fixture can be compared byte for byte with what a writer emits.
inline QByteArray minifiedJson(const QByteArray &text)
{
    std::string out(size_t(text.size()), '\0');
    size_t length = 0;
    if (simdjson::minify(text.constData(), size_t(text.size()), out.data(), length) != simdjson::SUCCESS)
        throw std::runtime_error("fixture is not valid JSON");
    return QByteArray(out.data(), qsizetype(length));
}

// A file below tests/fixtures, read whole.
inline QByteArray fixture(const QString &relativePath)
{
    QFile file(QStringLiteral(KIOSK_FIXTURES "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + relativePath.toStdString());
    return file.readAll();
}

} // namespace kiosk::test
