// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/error.h"
#include "utils/json_document.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// One answer of the management server.
struct HttpResponse {
    QUrl url;
    int statusCode = 0;
    QByteArray contentType;
    QByteArray body;
    // The decoded body, when its media type is JSON.
    std::optional<JsonDocument> json;

    bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
    // The body as the log shows it.
    QString printableBody() const { return QString::fromUtf8(body); }
    // The top-level object of the decoded body; JsonTypeError when the body is no JSON object.
    simdjson::dom::object object() const;
};

// "application/json", "text/json" and every "…+json" type; parameters and case are ignored.
bool isJsonMediaType(const QByteArray &contentType);

// A failure of the HTTP client itself. Its printable form is the client's own description.
class HttpClientError : public Error {
public:
    enum class Kind {
        cancelled,       // aborted through the request's cancel token
        noResponse,      // no answer: connection, name resolution or TLS failure
        undecodableBody, // a success whose JSON body could not be decoded
        badStatus,       // an answer with a status outside 200 to 299
    };

    HttpClientError(Kind kind, QUrl url, QString description, std::optional<HttpResponse> response = std::nullopt)
        : m_kind(kind), m_url(std::move(url)), m_description(std::move(description)), m_response(std::move(response))
    {
    }

    Kind kind() const { return m_kind; }
    // The address asked for.
    const QUrl &url() const { return m_url; }
    // The answer, for badStatus.
    const std::optional<HttpResponse> &response() const { return m_response; }

    QString typeName() const override { return QStringLiteral("HttpClientError"); }
    QString toString() const override { return m_description; }

private:
    Kind m_kind;
    QUrl m_url;
    QString m_description;
    std::optional<HttpResponse> m_response;
};

} // namespace kiosk
