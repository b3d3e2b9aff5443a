// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>

#include <gumbo.h>

#include <memory>

namespace kiosk {

// One HTML fragment parsed by gumbo, as the description converters read it. The parser
// needs time and memory that grow with the square of the nesting depth, so only the first
// `maxBytes` bytes (UTF-8, never cutting a character in two) are parsed; descriptions are
// outside input and a deeply nested one must not hold the window.
class ParsedHtml {
public:
    ParsedHtml(const QString &html, qsizetype maxBytes);

    // The body element; null when the document has none (a frameset document).
    const GumboNode *body() const;
    // Whether the input was cut to maxBytes.
    bool truncated() const { return m_truncated; }

private:
    struct OutputDeleter {
        void operator()(GumboOutput *output) const;
    };
    QByteArray m_utf8;
    std::unique_ptr<GumboOutput, OutputDeleter> m_output;
    bool m_truncated = false;
};

// The element child of `parent` with `tag`, or null.
const GumboNode *childElement(const GumboNode *parent, GumboTag tag);

} // namespace kiosk
