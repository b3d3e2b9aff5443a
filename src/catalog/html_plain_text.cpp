#include "catalog/html_plain_text.h"

#include <gumbo.h>

#include <memory>
#include <vector>

namespace kiosk {

namespace {

struct OutputDeleter {
    void operator()(GumboOutput *output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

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

// The first `limit` bytes of UTF-8 text, not cutting a character in two.
QByteArrayView leadingBytes(const QByteArray &utf8, qsizetype limit)
{
    if (utf8.size() <= limit)
        return utf8;
    qsizetype end = limit;
    // Back off continuation bytes (10xxxxxx) to the start of the character cut.
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return QByteArrayView(utf8.constData(), end);
}

} // namespace

QString convertHtmlToPlainString(const QString &html)
{
    const QByteArray utf8 = html.toUtf8();
    const QByteArrayView input = leadingBytes(utf8, maxPlainTextInput);
    GumboOptions options = kGumboDefaultOptions;
    // The parse errors are not used; recording them costs memory per open element each.
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, OutputDeleter> output(
        gumbo_parse_with_options(&options, input.constData(), size_t(input.size())));
    if (!output || !output->root || output->root->type != GUMBO_NODE_ELEMENT)
        return {};
    const GumboNode *body = childElement(output->root, GUMBO_TAG_BODY);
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
