// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>

#include <simdjson.h>

#include <memory>
#include <stdexcept>

namespace kiosk::test {

// A JSON text parsed with simdjson, kept alive together with its parser so that the
// elements stay valid while a test uses them.
class ParsedJson {
public:
    explicit ParsedJson(const QByteArray &text) : m_parser(std::make_unique<simdjson::dom::parser>())
    {
        if (m_parser->parse(text.constData(), size_t(text.size()), true).get(m_root) != simdjson::SUCCESS)
            throw std::runtime_error("test fixture is not valid JSON: " + text.toStdString());
    }

    simdjson::dom::element root() const { return m_root; }
    // The top-level object; throws when the text is no object.
    simdjson::dom::object object() const
    {
        simdjson::dom::object result;
        if (m_root.get_object().get(result) != simdjson::SUCCESS)
            throw std::runtime_error("test fixture is not a JSON object");
        return result;
    }

private:
    std::unique_ptr<simdjson::dom::parser> m_parser;
    simdjson::dom::element m_root;
};

} // namespace kiosk::test
