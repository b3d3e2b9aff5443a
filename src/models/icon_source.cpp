// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/icon_source.h"

#include "models/fileset_model.h"
#include "utils/strict_base64.h"

#include <atomic>

namespace kiosk {

namespace {

std::atomic<IconSourceResolver> installedResolver{nullptr};

} // namespace

void setIconSourceResolver(IconSourceResolver resolver)
{
    installedResolver.store(resolver);
}

QString iconSourceFor(const std::optional<SharedBytes> &base64)
{
    if (!base64 || base64->size() == 0 || isWebAddress(base64->view()))
        return {};
    const IconSourceResolver resolver = installedResolver.load();
    return resolver ? resolver(*base64) : QString();
}

std::optional<QByteArray> decodedIcon(const std::optional<SharedBytes> &icon)
{
    if (!icon || isWebAddress(icon->view()))
        return std::nullopt;
    return decodeBase64Strict(icon->view());
}

} // namespace kiosk
