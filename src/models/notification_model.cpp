// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/notification_model.h"

#include "utils/bidi_text.h"
#include "utils/format_error.h"
#include "utils/iso8601.h"
#include "utils/json_document.h"
#include "utils/json_reader.h"

namespace kiosk {

NotificationModel NotificationModel::fromJson(const simdjson::dom::object &obj, const QDateTime &now)
{
    static constexpr json::Fields<6>::Keys names{"title", "body", "author", "url", "url_label", "expires_at"};
    const json::Fields<6> f(obj, names);
    NotificationModel result;
    result.title = withoutBidiControls(f.stringOr(0).trimmed());
    result.body = withoutBidiControls(f.stringOr(1).trimmed());
    result.author = withoutBidiControls(f.stringOr(2).trimmed());
    result.url = f.stringOr(3).trimmed();
    result.urlLabel = withoutBidiControls(f.stringOr(4).trimmed());
    const std::optional<QString> expiresAt = f.optionalString(5);
    if (!expiresAt) {
        result.expiresAt = now.toLocalTime();
    } else if (const std::optional<QDateTime> parsed = parseIso8601DateTime(*expiresAt)) {
        result.expiresAt = parsed->toLocalTime();
    } else {
        throw JsonTypeError(QStringLiteral("expires_at"), QStringLiteral("an ISO 8601 date-time"),
                            u'"' + *expiresAt + u'"');
    }
    return result;
}

NotificationModel NotificationModel::fromJsonMessage(const QString &jsonMessage, const QDateTime &now)
{
    QString reason;
    const std::optional<JsonDocument> document = JsonDocument::parse(jsonMessage.toUtf8(), &reason);
    if (!document)
        throw FormatError(u"not JSON: " + reason);
    if (!document->isObject())
        throw FormatError(u"not a JSON object but " + json::kindName(document->root()));
    return fromJson(document->object(), now);
}

QString NotificationModel::toString() const
{
    // Converted back to UTC, so the text doesn't depend on the machine's time zone.
    return u"NotificationModel(title: \"" + title + u"\", author: \"" + author + u"\", expiresAt: "
        + expiresAt.toUTC().toString(Qt::ISODateWithMs) + u')';
}

} // namespace kiosk
