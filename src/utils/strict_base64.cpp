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
    // Decoded piece by piece into a buffer that is thrown away: the decoder is much faster
    // than a check of its own, and checking every icon of a large catalog is on the path of
    // a controller state. Padding is only allowed at the end: a piece before the last may
    // not end with it (the decoder refuses it anywhere else).
    constexpr qsizetype piece = 4096;
    char out[piece / 4 * 3];
    for (qsizetype at = 0; at < n; at += piece) {
        const qsizetype size = qMin(piece, n - at);
        if (at + size < n && text[at + size - 1] == '=')
            return false;
        if (modp_b64_decode(out, text.data() + at, size_t(size)) == size_t(-1))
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
