// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/navigation/route.h"

namespace kiosk {

Route::Route(Kind kind, const QVariant &content, QVariantMap properties, std::optional<QString> name,
             bool dismissible, QObject *parent, bool dimmed)
    : QObject(parent), m_kind(kind), m_properties(std::move(properties)), m_name(std::move(name)),
      m_dismissible(dismissible), m_dimmed(dimmed)
{
    if (auto *component = content.value<QQmlComponent *>())
        m_component = component;
    else if (content.canConvert<QUrl>())
        m_source = content.toUrl();
}

void Route::setItem(QObject *item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

void Route::markPopped(const QVariant &result)
{
    if (!m_active)
        return;
    // Cleared before the signals, so a repeated call does nothing and popped is sent at most once.
    m_active = false;
    Q_EMIT activeChanged();
    Q_EMIT popped(result);
}

} // namespace kiosk
