// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/icon_source.h"

#include <atomic>

namespace kiosk {

namespace {

std::atomic<IconSourceResolver> installedResolver{nullptr};

} // namespace

void setIconSourceResolver(IconSourceResolver resolver)
{
    installedResolver.store(resolver);
}

QString iconSourceFor(const std::optional<QByteArray> &bytes)
{
    if (!bytes || bytes->isEmpty())
        return {};
    const IconSourceResolver resolver = installedResolver.load();
    return resolver ? resolver(*bytes) : QString();
}

} // namespace kiosk
