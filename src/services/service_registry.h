// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace kiosk {

// No service is registered for the interface asked for.
class ServiceNotRegisteredError : public Error {
public:
    explicit ServiceNotRegisteredError(QString interfaceName) : m_interface(std::move(interfaceName)) {}
    QString typeName() const override { return QStringLiteral("ServiceNotRegisteredError"); }
    QString toString() const override { return u"ServiceNotRegisteredError: no service for " + m_interface; }

private:
    QString m_interface;
};

// The shared services of the user interface, looked up by their interface type.
//
// Start-up makes one registry and fills it: services that already exist are registered
// without ownership; others are registered as factories and made by the first lookup,
// then owned by the registry and destroyed with it, the latest made first. Registering an
// interface again replaces its entry (tests put fakes in this way).
//
// The registry made last and still alive is the current one, which screens reach through
// ServiceRegistry::current(); destroying it makes the one before it current again.
class ServiceRegistry {
public:
    ServiceRegistry();
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry &) = delete;
    ServiceRegistry &operator=(const ServiceRegistry &) = delete;

    // The current registry; raises ServiceNotRegisteredError when there is none.
    static ServiceRegistry &current();
    static bool hasCurrent();

    // The current registry's service; null when there is no registry or no such service.
    template<typename Interface>
    static Interface *findCurrent()
    {
        return hasCurrent() ? current().find<Interface>() : nullptr;
    }

    // What a controller made by QML does once it is complete: takes the current registry's
    // service into `slot` unless one was given before (a test's fake, or the owner's).
    template<typename Interface>
    static void findUnlessGiven(Interface *&slot)
    {
        if (!slot)
            slot = findCurrent<Interface>();
    }
    template<typename Interface>
    static void findUnlessGiven(QPointer<Interface> &slot)
    {
        if (!slot)
            slot = findCurrent<Interface>();
    }

    // An existing service that the registry does not own.
    template<typename Interface>
    void registerInstance(Interface *instance)
    {
        put(typeid(Interface), Entry{instance, nullptr, nullptr});
    }

    // A service the registry owns from now on.
    template<typename Interface>
    void registerOwned(std::unique_ptr<Interface> instance)
    {
        Interface *raw = instance.get();
        put(typeid(Interface), Entry{raw, std::shared_ptr<void>(std::move(instance)), nullptr});
        m_creationOrder.push_back(typeid(Interface));
    }

    // A service made on first use; the factory must not yield null.
    template<typename Interface, typename Factory>
    void registerLazy(Factory factory)
    {
        put(typeid(Interface), Entry{nullptr, nullptr, [factory = std::move(factory)]() mutable {
                                         std::unique_ptr<Interface> made = factory();
                                         Interface *raw = made.get();
                                         return std::make_pair(static_cast<void *>(raw), std::shared_ptr<void>(std::move(made)));
                                     }});
    }

    // The service; raises ServiceNotRegisteredError when none is registered.
    template<typename Interface>
    Interface &get()
    {
        if (Interface *found = find<Interface>())
            return *found;
        throw ServiceNotRegisteredError(QString::fromLatin1(typeid(Interface).name()));
    }

    // The service, or null when none is registered.
    template<typename Interface>
    Interface *find()
    {
        return static_cast<Interface *>(resolve(typeid(Interface)));
    }

    // True when the interface is registered and its service exists (was made or given).
    template<typename Interface>
    bool isCreated() const
    {
        const auto it = m_entries.find(typeid(Interface));
        return it != m_entries.end() && it->second.instance != nullptr;
    }

    template<typename Interface>
    bool contains() const
    {
        return m_entries.contains(typeid(Interface));
    }

    // Destroys the services the registry owns (the latest made first) and forgets every
    // entry. The destructor does the same.
    void clear();

private:
    struct Entry {
        void *instance = nullptr;
        std::shared_ptr<void> owner;
        std::function<std::pair<void *, std::shared_ptr<void>>()> factory;
    };

    void put(std::type_index type, Entry entry);
    void *resolve(std::type_index type);

    std::unordered_map<std::type_index, Entry> m_entries;
    // The owned services' types, in the order they were made or given.
    std::vector<std::type_index> m_creationOrder;
    ServiceRegistry *m_previous = nullptr;
};

} // namespace kiosk
