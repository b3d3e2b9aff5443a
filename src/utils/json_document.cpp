// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/json_document.h"

#include <simdjson.h>

namespace kiosk {

struct JsonDocument::Data {
    QByteArray text;
    // Owns the memory that root points into, so it must outlive root and not parse again.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
};

std::optional<JsonDocument> JsonDocument::parse(const QByteArray &text, QString *error)
{
    auto data = std::make_shared<Data>();
    data->text = text;
    // Parsed in its final place, since root refers to the parser's own document. The true lets
    // simdjson copy the text when it lacks the padding needed past its end.
    const simdjson::error_code code =
        data->parser.parse(text.constData(), size_t(text.size()), true).get(data->root);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return std::nullopt;
    }
    JsonDocument document;
    document.m_data = std::move(data);
    return document;
}

QByteArray JsonDocument::text() const
{
    return m_data ? m_data->text : QByteArray();
}

simdjson::dom::element JsonDocument::root() const
{
    return m_data ? m_data->root : simdjson::dom::element();
}

bool JsonDocument::isObject() const
{
    return m_data && m_data->root.type() == simdjson::dom::element_type::OBJECT;
}

simdjson::dom::object JsonDocument::object() const
{
    // Stays default-constructed, tied to no document, when there is no data.
    simdjson::dom::object result;
    if (m_data && m_data->root.get_object().get(result) != simdjson::SUCCESS)
        return simdjson::dom::object();
    return result;
}

} // namespace kiosk
