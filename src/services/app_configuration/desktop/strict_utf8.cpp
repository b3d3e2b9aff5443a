// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/strict_utf8.h"

namespace kiosk {

namespace {

QString byteText(unsigned char byte)
{
    return QStringLiteral("0x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

std::optional<QString> findUtf8Error(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char secondMin = 0x80;
        unsigned char secondMax = 0xBF;
        // 0xC0 and 0xC1 are left out because they could only encode values below 0x80 in two
        // bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondMin = 0xA0; // shorter forms are overlong
            else if (lead == 0xED)
                secondMax = 0x9F; // U+D800 to U+DFFF are surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondMin = 0x90;
            else if (lead == 0xF4)
                secondMax = 0x8F; // nothing above U+10FFFF
        } else {
            return QStringLiteral("invalid UTF-8 start byte %1 at offset %2").arg(byteText(lead)).arg(i);
        }
        for (int k = 1; k < length; ++k) {
            // A cut-off sequence is reported at its lead byte, a wrong byte at its own position.
            if (i + k >= size)
                return QStringLiteral("incomplete UTF-8 sequence at offset %1").arg(i);
            const unsigned char next = data[i + k];
            const unsigned char min = k == 1 ? secondMin : 0x80;
            const unsigned char max = k == 1 ? secondMax : 0xBF;
            // For E0 80 80 at offset 0, secondMin is 0xA0, so the 0x80 at offset 1 is reported.
            if (next < min || next > max)
                return QStringLiteral("invalid UTF-8 continuation byte %1 at offset %2").arg(byteText(next)).arg(i + k);
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace kiosk
