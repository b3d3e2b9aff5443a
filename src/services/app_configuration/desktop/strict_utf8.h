// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kiosk {

// Checks that the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF, no cut-off sequence). Gives a description of the first problem with its
// byte offset, or nothing when the bytes are fine.
std::optional<QString> findUtf8Error(QByteArrayView bytes);

} // namespace kiosk
