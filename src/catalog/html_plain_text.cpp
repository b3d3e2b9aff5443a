// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/html_plain_text.h"

#include "catalog/gumbo_html.h"

#include <vector>

namespace kiosk {

namespace {

// Elements that a browser lays out as blocks of their own (or line breaks): the words on
// either side of one are never run together.
bool separatesText(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_ASIDE: case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_BR: case GUMBO_TAG_CAPTION: case GUMBO_TAG_DD: case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_DIV: case GUMBO_TAG_DL: case GUMBO_TAG_DT:
    case GUMBO_TAG_FIELDSET: case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_FIGURE: case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_FORM: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4:
    case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_HEADER: case GUMBO_TAG_HGROUP: case GUMBO_TAG_HR:
    case GUMBO_TAG_LI: case GUMBO_TAG_MAIN: case GUMBO_TAG_NAV: case GUMBO_TAG_OL: case GUMBO_TAG_P:
    case GUMBO_TAG_PRE: case GUMBO_TAG_SECTION: case GUMBO_TAG_SUMMARY: case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TBODY: case GUMBO_TAG_TD: case GUMBO_TAG_TFOOT: case GUMBO_TAG_TH: case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TR: case GUMBO_TAG_UL:
        return true;
    default:
        return false;
    }
}

// Elements whose content is no text for the reader.
bool isHidden(GumboTag tag)
{
    return tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE;
}

// Marks where a block begins or ends, for collapseWhiteSpace (a control that HTML text does
// not carry; one that does is taken as a block's edge too).
constexpr char blockEdge = '\x01';

// Appends the text of every text node below `root`, in document order, with a blockEdge
// where a block begins or ends. Iterative, so a description of deeply nested tags cannot
// exhaust the stack.
void appendText(const GumboNode *root, QByteArray &out)
{
    // A null node marks the end of a block.
    std::vector<const GumboNode *> pending{root};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        if (!node) {
            out.append(blockEdge);
            continue;
        }
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            out.append(node->v.text.text);
            break;
        case GUMBO_NODE_ELEMENT: {
            const GumboTag tag = node->v.element.tag;
            if (isHidden(tag))
                break;
            if (separatesText(tag)) {
                out.append(blockEdge);
                pending.push_back(nullptr);
            }
            const GumboVector &children = node->v.element.children;
            for (unsigned int i = children.length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode *>(children.data[i - 1]));
            break;
        }
        // A template's content is not shown; comments are no text.
        case GUMBO_NODE_TEMPLATE:
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_COMMENT:
            break;
        }
    }
}

// Runs of HTML white space (space, tab, line feed, form feed, carriage return) become one
// space, a run that holds a block's edge one line break, and none is left at either end, as
// a browser lays out flowing text. Other spaces (a no-break space) stay. UTF-8 keeps these
// bytes out of its multi-byte characters.
QByteArray collapseWhiteSpace(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    char pending = 0; // nothing, ' ' or '\n'
    for (const char c : text) {
        if (c == blockEdge) {
            if (!out.isEmpty())
                pending = '\n';
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r') {
            if (!out.isEmpty() && pending == 0)
                pending = ' ';
            continue;
        }
        if (pending != 0)
            out.append(pending);
        pending = 0;
        out.append(c);
    }
    return out;
}

} // namespace

QString convertHtmlToPlainString(const QString &html)
{
    const ParsedHtml parsed(html, maxPlainTextInput);
    const GumboNode *body = parsed.body();
    if (!body)
        return {};
    QByteArray text;
    appendText(body, text);
    QString plain = QString::fromUtf8(collapseWhiteSpace(text));
    // A cut text ends with an ellipsis, so that it does not look complete.
    if (parsed.truncated() && !plain.isEmpty())
        plain += QChar(0x2026);
    return plain;
}

QString PlainTextCache::plainTextOf(const QString &html)
{
    if (html.isEmpty())
        return {};
    const auto found = m_entries.constFind(html);
    if (found != m_entries.constEnd())
        return found.value();
    if (m_entries.size() >= m_maxEntries)
        m_entries.clear();
    ++m_parseCount;
    QString text = convertHtmlToPlainString(html);
    m_entries.insert(html, text);
    return text;
}

PlainTextCache &PlainTextCache::shared()
{
    static PlainTextCache cache;
    return cache;
}

} // namespace kiosk
