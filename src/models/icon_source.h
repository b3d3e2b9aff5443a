// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/shared_bytes.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kiosk {

// The image address under which QML shows an icon sent as Base64 ("image://icon/<key>").
//
// The models hand out their icons' addresses without knowing where images are served
// from: whoever registers the image provider that resolves these addresses installs the
// mapping beside it (prepareQmlEngine), so every model and screen hands out the same
// address for the same icon and each distinct icon is decoded once, when first shown.
using IconSourceResolver = QString (*)(const SharedBytes &base64);

// Installs the mapping; null removes it.
void setIconSourceResolver(IconSourceResolver resolver);

// The address of the Base64 text `base64` (valid Base64; a web address is not one): empty
// for none or an empty text, and while no mapping is installed (no engine can show the
// address then).
QString iconSourceFor(const std::optional<SharedBytes> &base64);

// The icon's image bytes, decoded from its Base64 text now; none for none, a web address or
// text that is not Base64.
std::optional<QByteArray> decodedIcon(const std::optional<SharedBytes> &icon);

} // namespace kiosk
