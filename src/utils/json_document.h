// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace simdjson::dom {
class element;
class object;
} // namespace simdjson::dom

namespace kiosk {

// A parsed JSON document that owns its text and its parse, so it can be kept and copied
// (copies share the parse). Used for JSON carried inside a message as text, which the
// record keeps decoded for its readers and as text for writing it back.
class JsonDocument {
public:
    // An empty document: no text, no value.
    JsonDocument() = default;

    // Parses the text; nothing when it is not one valid JSON value (the reason goes to
    // *error when given).
    static std::optional<JsonDocument> parse(const QByteArray &text, QString *error = nullptr);

    bool isEmpty() const { return !m_data; }
    // The text as it was parsed.
    QByteArray text() const;
    // The top-level value; only on a non-empty document.
    simdjson::dom::element root() const;
    bool isObject() const;
    // The top-level object; only on a document whose root is an object.
    simdjson::dom::object object() const;

    // Documents are equal when their texts are.
    friend bool operator==(const JsonDocument &a, const JsonDocument &b) { return a.text() == b.text(); }

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};

} // namespace kiosk
