// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The floor of `tessaro-kiosk --verify` (benchmarks/bench_verify.sh): the same protocol work
// done by a minimal client, linked with nothing of the kiosk nor of Qt. It reads the daemon's
// port from the configuration the kiosk reads (KIOSK_TESSD_CONFIG, a property list), connects
// to the local host on that port, sends the verify command as the kiosk frames it (a 4-byte
// big-endian length, then the JSON envelope), and closes the connection once the daemon has
// read it. Exits 0 when the command was written, 1 with a message otherwise.

#include <plist/plist.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int fail(const char *what)
{
    std::fprintf(stderr, "verify-client: %s%s%s\n", what, errno ? ": " : "", errno ? std::strerror(errno) : "");
    return 1;
}

// The kiosk's envelope of the verify command, byte for byte as it writes it.
const char envelope[] = R"({"msgType":"verifyReq","controllerState":null,"installReq":null,"uninstallReq":null,)"
                        R"("reinstallReq":null,"security":null,"getUserNotificationsReq":null,)"
                        R"("ackUserNotificationReq":null,"clientStatusReq":null})";

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

} // namespace

int main()
{
    const char *configPath = std::getenv("KIOSK_TESSD_CONFIG");
    if (!configPath)
        return fail("KIOSK_TESSD_CONFIG is not set");
    std::ifstream file(configPath, std::ios::binary);
    const std::string config((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (config.empty())
        return fail("the configuration cannot be read");
    plist_t root = nullptr;
    plist_from_memory(config.data(), uint32_t(config.size()), &root);
    plist_t portNode = root ? plist_dict_get_item(root, "kioskPort") : nullptr;
    uint64_t port = 0;
    if (portNode && plist_get_node_type(portNode) == PLIST_UINT)
        plist_get_uint_val(portNode, &port);
    plist_free(root);
    if (port == 0 || port > 65535)
        return fail("the configuration has no kioskPort");

    // The local host as the kiosk resolves it.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo("localhost", service.c_str(), &hints, &addresses) != 0)
        return fail("localhost cannot be resolved");
    int fd = -1;
    for (addrinfo *address = addresses; address && fd < 0; address = address->ai_next) {
        fd = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (fd >= 0 && ::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(addresses);
    if (fd < 0)
        return fail("cannot connect to the daemon");

    const uint32_t length = htonl(uint32_t(sizeof envelope - 1));
    if (!writeAll(fd, reinterpret_cast<const char *>(&length), sizeof length) || !writeAll(fd, envelope, sizeof envelope - 1))
        return fail("cannot write the verify command");
    // Done writing; what the daemon sends meanwhile (its greeting) is read and dropped until
    // it closes its side or a moment has passed, as a client that ends the connection
    // cleanly does.
    ::shutdown(fd, SHUT_WR);
    timeval limit{0, 200 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char sink[65536];
    while (::read(fd, sink, sizeof sink) > 0) {
    }
    ::close(fd);
    return 0;
}
