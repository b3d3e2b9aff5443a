// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/service_registry.h"

#include <algorithm>

namespace kiosk {

namespace {
ServiceRegistry *g_current = nullptr;
} // namespace

ServiceRegistry::ServiceRegistry() : m_previous(g_current)
{
    g_current = this;
}

ServiceRegistry::~ServiceRegistry()
{
    clear();
    if (g_current == this)
        g_current = m_previous;
}

ServiceRegistry &ServiceRegistry::current()
{
    if (!g_current)
        throw ServiceNotRegisteredError(QStringLiteral("any interface (no service registry exists)"));
    return *g_current;
}

bool ServiceRegistry::hasCurrent()
{
    return g_current != nullptr;
}

void ServiceRegistry::put(std::type_index type, Entry entry)
{
    const auto it = m_entries.find(type);
    if (it != m_entries.end()) {
        // The replaced service goes now; others that were made after it stay.
        std::erase(m_creationOrder, type);
        std::shared_ptr<void> replaced = std::move(it->second.owner);
        m_entries.erase(it);
        replaced.reset();
    }
    m_entries.emplace(type, std::move(entry));
}

void *ServiceRegistry::resolve(std::type_index type)
{
    auto it = m_entries.find(type);
    if (it == m_entries.end())
        return nullptr;
    if (!it->second.instance && it->second.factory) {
        // Take the factory out first: a factory that looks up its own interface must not
        // run again.
        auto factory = std::move(it->second.factory);
        it->second.factory = nullptr;
        auto [instance, owner] = factory();
        // The factory may have registered other services meanwhile.
        it = m_entries.find(type);
        if (it == m_entries.end())
            return nullptr;
        it->second.instance = instance;
        it->second.owner = std::move(owner);
        if (instance)
            m_creationOrder.push_back(type);
    }
    return it->second.instance;
}

void ServiceRegistry::clear()
{
    // Latest first: a service made later may use those made before it.
    while (!m_creationOrder.empty()) {
        const std::type_index type = m_creationOrder.back();
        m_creationOrder.pop_back();
        const auto it = m_entries.find(type);
        if (it == m_entries.end())
            continue;
        std::shared_ptr<void> owner = std::move(it->second.owner);
        it->second.instance = nullptr;
        owner.reset();
    }
    m_entries.clear();
}

} // namespace kiosk
