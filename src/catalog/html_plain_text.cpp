#include "catalog/html_plain_text.h"

#include "catalog/gumbo_html.h"

#include <vector>

namespace kiosk {

namespace {

// Appends the text of every text node below `root`, in document order. Iterative, so a
// description of deeply nested tags cannot exhaust the stack.
void appendText(const GumboNode *root, QByteArray &out)
{
    std::vector<const GumboNode *> pending{root};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            out.append(node->v.text.text);
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboVector &children = node->v.element.children;
            for (unsigned int i = children.length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode *>(children.data[i - 1]));
            break;
        }
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_COMMENT:
            break;
        }
    }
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
    return QString::fromUtf8(text);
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
