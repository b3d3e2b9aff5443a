// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/tessd_messages.h"

#include "api/desktop/wire/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

namespace kiosk {

using record::put;

namespace {

constexpr json::Fields<1>::Keys filesetsKeys{"filesets"};

QList<KioskFileset> readFilesets(const simdjson::dom::object &obj)
{
    const json::Fields<1> f(obj, filesetsKeys);
    return f.recordList<KioskFileset>(0);
}

void writeFilesets(JsonWriter &writer, const QList<KioskFileset> &filesets)
{
    writer.beginObject();
    put(writer, "filesets", filesets);
    writer.endObject();
}

} // namespace

InstallRequest InstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void InstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

UninstallRequest UninstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void UninstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

ReinstallRequest ReinstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void ReinstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

// ---- Security --------------------------------------------------------------------------

Security Security::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"certificate", "privateKey"};
    const json::Fields<2> f(obj, names);
    Security result;
    result.certificate = f.stringOr(0);
    result.privateKey = f.stringOr(1);
    return result;
}

void Security::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "certificate", certificate);
    put(writer, "privateKey", privateKey);
    writer.endObject();
}

// ---- User notifications ----------------------------------------------------------------

void GetUserNotificationsRequest::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "requestId", requestId);
    put(writer, "username", username);
    writer.endObject();
}

UserNotificationMessage UserNotificationMessage::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"messageId", "jsonMessage"};
    const json::Fields<2> f(obj, names);
    UserNotificationMessage result;
    result.messageId = f.intOr(0, 0);
    result.jsonMessage = f.stringOr(1);
    return result;
}

GetUserNotificationsResponse GetUserNotificationsResponse::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"requestId", "notifications"};
    const json::Fields<2> f(obj, names);
    GetUserNotificationsResponse result;
    result.notifications = f.recordList<UserNotificationMessage>(1);
    result.requestId = f.intOr(0, 0);
    return result;
}

void AckUserNotificationRequest::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "username", username);
    put(writer, "messageId", messageId);
    writer.endObject();
}

NewUserNotifications NewUserNotifications::fromJson(const simdjson::dom::object &)
{
    return {};
}

// ---- Client status ---------------------------------------------------------------------

void ClientStatusRequest::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "requestId", requestId);
    writer.endObject();
}

ClientStatusResponse ClientStatusResponse::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"requestId", "clientStatusJson"};
    const json::Fields<2> f(obj, names);
    const std::optional<std::int64_t> requestId = f.optionalInt(0);
    if (!requestId)
        throw JsonTypeError(QStringLiteral("requestId"), QStringLiteral("an integer"), QStringLiteral("nothing"));
    const std::optional<QByteArray> text = f.optionalBytes(1);
    if (!text) {
        throw JsonTypeError(QStringLiteral("clientStatusJson"), QStringLiteral("a text holding a JSON object"),
                            QStringLiteral("nothing"));
    }
    QString reason;
    std::optional<JsonDocument> status = JsonDocument::parse(*text, &reason);
    if (!status || !status->isObject()) {
        throw JsonTypeError(QStringLiteral("clientStatusJson"), QStringLiteral("a text holding a JSON object"),
                            status ? QString(QStringLiteral("a text holding ") + json::kindName(status->root()))
                                   : QString(QStringLiteral("a text holding no JSON (") + reason + QLatin1Char(')')));
    }
    return {*requestId, std::move(*status)};
}

} // namespace kiosk
