// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/gumbo_html.h"

namespace kiosk {

namespace {

// The first `limit` bytes of UTF-8 text, not cutting a character in two.
qsizetype leadingByteCount(const QByteArray &utf8, qsizetype limit)
{
    if (utf8.size() <= limit)
        return utf8.size();
    qsizetype end = limit;
    // Back off continuation bytes (10xxxxxx) to the start of the character cut.
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace

void ParsedHtml::OutputDeleter::operator()(GumboOutput *output) const
{
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

ParsedHtml::ParsedHtml(const QString &html, qsizetype maxBytes) : m_utf8(html.toUtf8())
{
    const qsizetype length = leadingByteCount(m_utf8, maxBytes);
    m_truncated = length < m_utf8.size();
    GumboOptions options = kGumboDefaultOptions;
    // The parse errors are not used; recording them costs memory per open element each.
    options.max_errors = 0;
    m_output.reset(gumbo_parse_with_options(&options, m_utf8.constData(), size_t(length)));
}

const GumboNode *ParsedHtml::body() const
{
    if (!m_output || !m_output->root || m_output->root->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    return childElement(m_output->root, GUMBO_TAG_BODY);
}

const GumboNode *childElement(const GumboNode *parent, GumboTag tag)
{
    const GumboVector &children = parent->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag)
            return child;
    }
    return nullptr;
}

} // namespace kiosk
