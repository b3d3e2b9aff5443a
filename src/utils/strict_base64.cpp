// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/strict_base64.h"

#include <modp_b64.h>

namespace kiosk {

namespace {

// Value of a character of the standard alphabet; -1 for any other character.
int alphabetValue(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The decoder accepts any bits in the last character before the padding; a canonical
// encoding has them zero.
bool padBitsAreZero(QByteArrayView text)
{
    const qsizetype n = text.size();
    if (n < 4 || text[n - 1] != '=')
        return true;
    const bool doublePad = text[n - 2] == '=';
    const int last = alphabetValue(text[n - (doublePad ? 3 : 2)]);
    if (last < 0)
        return false;
    return (last & (doublePad ? 0x0f : 0x03)) == 0;
}

} // namespace

std::optional<QByteArray> decodeBase64Strict(QByteArrayView text)
{
    if (text.isEmpty())
        return QByteArray("");
    if (text.size() % 4 != 0 || !padBitsAreZero(text))
        return std::nullopt;
    QByteArray out(qsizetype(modp_b64_decode_len(size_t(text.size()))), Qt::Uninitialized);
    const size_t written = modp_b64_decode(out.data(), text.data(), size_t(text.size()));
    if (written == size_t(-1))
        return std::nullopt;
    out.truncate(qsizetype(written));
    return out;
}

bool isBase64Strict(QByteArrayView text)
{
    const qsizetype n = text.size();
    if (n % 4 != 0 || !padBitsAreZero(text))
        return false;
    const qsizetype padding = n == 0 ? 0 : (text[n - 1] == '=' ? (text[n - 2] == '=' ? 2 : 1) : 0);
    for (qsizetype i = 0; i < n - padding; ++i) {
        if (alphabetValue(text[i]) < 0)
            return false;
    }
    return true;
}

std::optional<QByteArray> decodeBase64Strict(const QString &text)
{
    // Any character outside Latin-1 becomes '?', which is no Base64 character either.
    return decodeBase64Strict(QByteArrayView(text.toLatin1()));
}

} // namespace kiosk
