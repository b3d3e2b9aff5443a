// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kiosk {

// Decodes Base64 in its strict form: the standard alphabet only (no white space, no URL
// alphabet), padded to a multiple of four, padding only at the end, and zero pad bits, so
// that every accepted text is the one canonical encoding of its bytes. None when invalid.
std::optional<QByteArray> decodeBase64Strict(QByteArrayView text);
std::optional<QByteArray> decodeBase64Strict(const QString &text);
// Whether decodeBase64Strict would accept the text, without decoding it.
bool isBase64Strict(QByteArrayView text);

} // namespace kiosk
