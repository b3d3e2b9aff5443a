// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <QCoro/QCoroTask>

class QIODevice;

namespace kiosk {

// One frame: the body's length in bytes as a 32-bit big-endian integer, then the body.
// Throws std::length_error for a body that the prefix cannot count (2 GiB and more).
QByteArray encodeFrame(QByteArrayView body);
QByteArray encodeFramePrefix(qsizetype bodySize);

// Writes one frame (prefix, then body, nothing in between) and completes when the device has
// handed every byte on (bytesToWrite() is 0). Fails with SocketError when the device refuses
// the write, reports an error, closes or disappears before that. `body` is UTF-8 JSON text.
QCoro::Task<void> writeFrame(QIODevice *device, QByteArray body);

} // namespace kiosk
