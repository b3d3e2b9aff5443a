#include "api/desktop/tessd_messages.h"

#include "api/desktop/record_json.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

namespace kiosk {

using record::put;

namespace {

// The only key has index 0, which is what readFilesets passes to recordList.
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

// The three requests stay distinct types although their bodies are equal; a key added to just one
// of them needs its own reader and writer in place of the shared helpers.
InstallRequest InstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void InstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

UninstallRequest UninstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void UninstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

ReinstallRequest ReinstallRequest::fromJson(const simdjson::dom::object &obj) { return {readFilesets(obj)}; }
void ReinstallRequest::writeJson(JsonWriter &writer) const { writeFilesets(writer, filesets); }

// ---- Security --------------------------------------------------------------------------

Security Security::fromJson(const simdjson::dom::object &obj)
{
    // The indexes 0 and 1 below follow the order of these names.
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

GetUserNotificationsRequest GetUserNotificationsRequest::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"requestId", "username"};
    const json::Fields<2> f(obj, names);
    GetUserNotificationsRequest result;
    result.requestId = f.intOr(0, 0);
    result.username = f.stringOr(1);
    return result;
}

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
    // The first 0 is the index of the key, the second the value taken when it is absent.
    result.messageId = f.intOr(0, 0);
    result.jsonMessage = f.stringOr(1);
    return result;
}

void UserNotificationMessage::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "messageId", messageId);
    put(writer, "jsonMessage", jsonMessage);
    writer.endObject();
}

GetUserNotificationsResponse GetUserNotificationsResponse::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"requestId", "notifications"};
    const json::Fields<2> f(obj, names);
    GetUserNotificationsResponse result;
    result.notifications = f.recordList<UserNotificationMessage>(1);
    // An answer without an id reads as 0 and is then looked up under 0 like any other id.
    result.requestId = f.intOr(0, 0);
    return result;
}

void GetUserNotificationsResponse::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "requestId", requestId);
    put(writer, "notifications", notifications);
    writer.endObject();
}

AckUserNotificationRequest AckUserNotificationRequest::fromJson(const simdjson::dom::object &obj)
{
    static constexpr json::Fields<2>::Keys names{"username", "messageId"};
    const json::Fields<2> f(obj, names);
    AckUserNotificationRequest result;
    result.username = f.stringOr(0);
    result.messageId = f.intOr(1, 0);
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
    // The body is not looked at: the arrival of the message is the whole news, and the handler
    // just passes on that there are notifications.
    return {};
}

void NewUserNotifications::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    writer.endObject();
}

// ---- Client status ---------------------------------------------------------------------

ClientStatusRequest ClientStatusRequest::fromJson(const simdjson::dom::object &obj)
{
    return {json::intOr(obj, "requestId", 0)};
}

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
    // Unlike the notifications answer, this one has no fallback id: without the key the read
    // fails.
    if (!requestId)
        throw JsonTypeError(QStringLiteral("requestId"), QStringLiteral("an integer"), QStringLiteral("nothing"));
    const std::optional<QByteArray> text = f.optionalBytes(1);
    if (!text) {
        throw JsonTypeError(QStringLiteral("clientStatusJson"), QStringLiteral("a text holding a JSON object"),
                            QStringLiteral("nothing"));
    }
    QString reason;
    std::optional<JsonDocument> status = JsonDocument::parse(*text, &reason);
    // Valid JSON is not enough, since the status is read by keys: "[1]" parses but is refused like
    // a broken text. The error names the kind found in the first case and the parser's reason in
    // the second.
    if (!status || !status->isObject()) {
        throw JsonTypeError(QStringLiteral("clientStatusJson"), QStringLiteral("a text holding a JSON object"),
                            status ? QString(QStringLiteral("a text holding ") + json::kindName(status->root()))
                                   : QString(QStringLiteral("a text holding no JSON (") + reason + QLatin1Char(')')));
    }
    // The parsed document moves into the answer, which owns it from here on.
    return {*requestId, std::move(*status)};
}

void ClientStatusResponse::writeJson(JsonWriter &writer) const
{
    writer.beginObject();
    put(writer, "requestId", requestId);
    writer.key("clientStatusJson");
    if (clientStatus.isEmpty())
        writer.nullValue();
    else
        writer.utf8Value(clientStatus.text());
    writer.endObject();
}

} // namespace kiosk
