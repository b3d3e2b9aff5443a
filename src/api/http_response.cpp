// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/http_response.h"

#include "utils/json_reader.h"

namespace kiosk {

simdjson::dom::object HttpResponse::object() const
{
    if (!json)
        throw JsonTypeError(QStringLiteral("body"), QStringLiteral("an object"),
                            contentType.isEmpty() ? QStringLiteral("a body without media type")
                                                  : u"a body of type " + QString::fromLatin1(contentType));
    return json::toObject(json->root(), "body");
}

bool isJsonMediaType(const QByteArray &contentType)
{
    // "Application/Problem+JSON; charset=utf-8" is reduced to "application/problem+json", which
    // the suffix test accepts; a bare "+json" fails for lack of a slash.
    QByteArray type = contentType;
    const qsizetype semicolon = type.indexOf(';');
    if (semicolon >= 0)
        type.truncate(semicolon);
    type = type.trimmed().toLower();
    return type == "application/json" || type == "text/json"
        || (type.endsWith("+json") && type.indexOf('/') > 0);
}

} // namespace kiosk
