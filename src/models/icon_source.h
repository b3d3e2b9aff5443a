// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kiosk {

// The image address under which QML shows icon bytes ("image://icon/<key>").
//
// The models hand out their icons' addresses without knowing where images are served
// from: whoever registers the image provider that resolves these addresses installs the
// mapping beside it (prepareQmlEngine), so every model and screen hands out the same
// address for the same bytes and each distinct icon is decoded once.
using IconSourceResolver = QString (*)(const QByteArray &bytes);

// Installs the mapping; null removes it.
void setIconSourceResolver(IconSourceResolver resolver);

// The address of `bytes`: empty for none or empty bytes, and while no mapping is installed
// (no engine can show the address then).
QString iconSourceFor(const std::optional<QByteArray> &bytes);

} // namespace kiosk
