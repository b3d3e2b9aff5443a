// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/wayland_input_method.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <cstring>
#include <dlfcn.h>

namespace kiosk {

namespace {

// The few entry points of libwayland-client the probe uses, with the library's own types
// reduced to opaque pointers.
struct WaylandClient {
    void *library = nullptr;
    void *(*displayConnect)(const char *) = nullptr;
    void (*displayDisconnect)(void *) = nullptr;
    int (*displayRoundtrip)(void *) = nullptr;
    void *(*proxyMarshalConstructor)(void *, uint32_t, const void *, ...) = nullptr;
    int (*proxyAddListener)(void *, void (**)(void), void *) = nullptr;
    void (*proxyDestroy)(void *) = nullptr;
    const void *registryInterface = nullptr;

    bool load()
    {
        library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        displayConnect = reinterpret_cast<decltype(displayConnect)>(dlsym(library, "wl_display_connect"));
        displayDisconnect = reinterpret_cast<decltype(displayDisconnect)>(dlsym(library, "wl_display_disconnect"));
        displayRoundtrip = reinterpret_cast<decltype(displayRoundtrip)>(dlsym(library, "wl_display_roundtrip"));
        proxyMarshalConstructor =
            reinterpret_cast<decltype(proxyMarshalConstructor)>(dlsym(library, "wl_proxy_marshal_constructor"));
        proxyAddListener = reinterpret_cast<decltype(proxyAddListener)>(dlsym(library, "wl_proxy_add_listener"));
        proxyDestroy = reinterpret_cast<decltype(proxyDestroy)>(dlsym(library, "wl_proxy_destroy"));
        registryInterface = dlsym(library, "wl_registry_interface");
        return displayConnect && displayDisconnect && displayRoundtrip && proxyMarshalConstructor && proxyAddListener
            && proxyDestroy && registryInterface;
    }
    ~WaylandClient()
    {
        if (library)
            dlclose(library);
    }
};

// wl_registry's events, in the protocol's order.
struct RegistryListener {
    void (*global)(void *data, void *registry, uint32_t name, const char *interface, uint32_t version);
    void (*globalRemove)(void *data, void *registry, uint32_t name);
};

constexpr uint32_t displayGetRegistry = 1; // the opcode of wl_display.get_registry

std::optional<int> countSeats()
{
    WaylandClient client;
    if (!client.load())
        return std::nullopt;
    void *display = client.displayConnect(nullptr); // WAYLAND_DISPLAY, or wayland-0
    if (!display)
        return std::nullopt;
    int seats = 0;
    static const RegistryListener listener{
        [](void *data, void *, uint32_t, const char *interface, uint32_t) {
            if (interface && std::strcmp(interface, "wl_seat") == 0)
                ++*static_cast<int *>(data);
        },
        [](void *, void *, uint32_t) {},
    };
    std::optional<int> result;
    if (void *registry = client.proxyMarshalConstructor(display, displayGetRegistry, client.registryInterface, nullptr)) {
        client.proxyAddListener(registry, reinterpret_cast<void (**)(void)>(const_cast<RegistryListener *>(&listener)),
                                &seats);
        if (client.displayRoundtrip(display) >= 0)
            result = seats;
        client.proxyDestroy(registry);
    }
    client.displayDisconnect(display);
    return result;
}

WaylandInputMethod decided = WaylandInputMethod::notWayland;

WaylandInputMethod decide()
{
    if (!waylandPlatformRequested(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE")))
        return WaylandInputMethod::notWayland;
    if (qEnvironmentVariableIsSet("QT_IM_MODULE"))
        return WaylandInputMethod::givenByUser;
    const std::optional<int> seats = countSeats();
    if (!seats)
        return WaylandInputMethod::unreachable;
    if (*seats > 0)
        return WaylandInputMethod::seatPresent;
    qputenv("QT_IM_MODULE", QByteArrayLiteral("none"));
    return WaylandInputMethod::noSeat;
}

} // namespace

bool waylandPlatformRequested(const QString &qpaPlatform, const QString &sessionType)
{
    if (!qpaPlatform.isEmpty())
        return qpaPlatform.section(u';', 0, 0).trimmed().startsWith(u"wayland");
    return sessionType == u"wayland";
}

WaylandInputMethod applyWaylandInputMethodDefault()
{
    decided = decide();
    return decided;
}

WaylandInputMethod waylandInputMethodDecision()
{
    return decided;
}

QString describeWaylandInputMethod(WaylandInputMethod decision)
{
    switch (decision) {
    case WaylandInputMethod::seatPresent:
        return QStringLiteral("Wayland: the compositor offers a seat; the toolkit's input method is used");
    case WaylandInputMethod::noSeat:
        return QStringLiteral("Wayland: the compositor offers no seat; no input method (QT_IM_MODULE=none)");
    case WaylandInputMethod::unreachable:
        return QStringLiteral("Wayland: the compositor could not be asked for its seats");
    case WaylandInputMethod::notWayland:
    case WaylandInputMethod::givenByUser:
        break;
    }
    return {};
}

} // namespace kiosk
