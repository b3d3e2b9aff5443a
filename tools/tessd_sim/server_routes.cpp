// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "server_routes.h"

#include "sim_device.h"
#include "utils/json_document.h"
#include "utils/json_writer.h"

#include <simdjson.h>

namespace kiosk::sim {

namespace {

HttpResponse detail(int status, const QString &text)
{
    JsonWriter writer;
    writer.beginObject();
    writer.key("detail");
    writer.stringValue(text);
    writer.endObject();
    return {status, "application/json", writer.take()};
}

} // namespace

// Text that does not parse, or is not an object, contributes no members, so the answer is still a
// valid object.
QByteArray informationJson(const SimDevice &device)
{
    const std::optional<JsonDocument> document = JsonDocument::parse(device.scenario().informationJson);
    JsonWriter writer;
    writer.beginObject();
    bool hasLastVerified = false;
    if (document && document->isObject()) {
        for (const auto member : document->object()) {
            if (member.key == "last_verified") {
                // The device's own verification time replaces the scenario's, so the scenario's
                // member is dropped here to keep the key from appearing twice. Until the device
                // has been verified, the scenario's value passes through.
                if (device.lastVerified().isValid())
                    continue;
                hasLastVerified = true;
            }
            writer.key(member.key);
            writer.rawValue(simdjson::minify(member.value));
        }
    }
    if (device.lastVerified().isValid() && !hasLastVerified) {
        // Setting the offset explicitly makes the ISO text carry it, as in "+02:00"; a plain local
        // time would be written without a zone.
        const QDateTime local = device.lastVerified().toLocalTime();
        writer.key("last_verified");
        writer.stringValue(local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate));
    }
    writer.endObject();
    return writer.take();
}

HttpResponse iconResponse(const HttpRequest &request, const SimDevice &device)
{
    static const QByteArray prefix = "/icons/";
    if (!request.path.startsWith(prefix))
        return detail(404, QStringLiteral("Not found"));
    // For "/icons/fileset-7.png" the name looked up is "fileset-7.png".
    const std::optional<ServedFile> icon = device.iconFile(QString::fromUtf8(request.path.mid(prefix.size())));
    if (!icon)
        return detail(404, QStringLiteral("No such icon"));
    return {200, icon->contentType, icon->body};
}

HttpResponse managementResponse(const HttpRequest &request, const SimDevice &device, int forcedStatus)
{
    // Icons come before the forced status, so they still load while the kiosk endpoints are made
    // to fail.
    if (request.path.startsWith("/icons/"))
        return iconResponse(request, device);

    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path));
    const QString devicePrefix = QStringLiteral("/kiosk/v2/desktop/");
    enum class Endpoint { none, usersToInvite, organizationInfo, information } endpoint = Endpoint::none;
    QString deviceId;
    if (path == u"/api/organization_info") {
        endpoint = Endpoint::organizationInfo;
    } else if (path.startsWith(devicePrefix)) {
        // "/kiosk/v2/desktop/sim-device-0001/information" leaves two parts, the device id and the
        // endpoint. A trailing slash adds an empty third part, and the path is then not found.
        const QStringList rest = path.mid(devicePrefix.size()).split(u'/');
        if (rest.size() == 2) {
            deviceId = rest[0];
            if (rest[1] == u"users-to-invite")
                endpoint = Endpoint::usersToInvite;
            else if (rest[1] == u"information")
                endpoint = Endpoint::information;
        }
    }
    if (endpoint == Endpoint::none)
        return detail(404, QStringLiteral("Not found"));

    // A forced status applies to known endpoints whatever device id they name; an unknown path has
    // already got its 404.
    if (forcedStatus == 423)
        return detail(423, QStringLiteral("This device is locked"));
    if (forcedStatus != 0)
        return detail(forcedStatus, QStringLiteral("Simulated server failure (status %1)").arg(forcedStatus));
    // The organization path carries no device id, so there is nothing to compare for it.
    if (endpoint != Endpoint::organizationInfo && deviceId != device.deviceId())
        return detail(404, QStringLiteral("Unknown device %1").arg(deviceId));

    switch (endpoint) {
    case Endpoint::usersToInvite:
        return {200, "application/json", device.scenario().usersToInviteJson};
    case Endpoint::organizationInfo:
        return {200, "application/json", device.scenario().organizationInfoJson};
    case Endpoint::information:
        return {200, "application/json", informationJson(device)};
    case Endpoint::none:
        break;
    }
    return detail(404, QStringLiteral("Not found"));
}

} // namespace kiosk::sim
