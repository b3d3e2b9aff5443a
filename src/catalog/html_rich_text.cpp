// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/html_rich_text.h"

#include "catalog/gumbo_html.h"

#include <QStringList>

#include <vector>

namespace kiosk {

namespace {

enum class Kind {
    // Written out under its own (or its mapped) name.
    kept,
    // A block Qt does not know: written as a div.
    block,
    // An element of no meaning here: only its content is written.
    transparent,
    // Left out with everything below it.
    dropped,
};

struct ElementRule {
    Kind kind;
    // The name written (kept elements); empty: the element's own.
    const char *name = "";
};

// Tags without a case, such as those gumbo does not know, end up transparent: their words survive
// while the tag goes. br, hr and img have no case either. writeElement handles them before asking,
// and textBelow, which does ask, finds no children in them and adds nothing.
ElementRule ruleOf(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE: case GUMBO_TAG_UL: case GUMBO_TAG_OL: case GUMBO_TAG_LI: case GUMBO_TAG_DL:
    case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_TABLE: case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TBODY: case GUMBO_TAG_TFOOT: case GUMBO_TAG_TR: case GUMBO_TAG_TD:
    case GUMBO_TAG_TH: case GUMBO_TAG_CENTER: case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_B: case GUMBO_TAG_STRONG: case GUMBO_TAG_I: case GUMBO_TAG_EM: case GUMBO_TAG_U:
    case GUMBO_TAG_S: case GUMBO_TAG_SUB: case GUMBO_TAG_SUP: case GUMBO_TAG_SMALL:
    case GUMBO_TAG_BIG: case GUMBO_TAG_CODE: case GUMBO_TAG_TT: case GUMBO_TAG_KBD:
    case GUMBO_TAG_SAMP: case GUMBO_TAG_VAR: case GUMBO_TAG_CITE: case GUMBO_TAG_DFN:
    case GUMBO_TAG_SPAN: case GUMBO_TAG_FONT: case GUMBO_TAG_A:
        return {Kind::kept};
    case GUMBO_TAG_STRIKE: case GUMBO_TAG_DEL: return {Kind::kept, "s"};
    case GUMBO_TAG_INS: return {Kind::kept, "u"};
    case GUMBO_TAG_MARK: case GUMBO_TAG_ABBR: case GUMBO_TAG_Q: case GUMBO_TAG_TIME:
    case GUMBO_TAG_LABEL:
        return {Kind::kept, "span"};
    case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_MAIN: case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE: case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_DETAILS: case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_CAPTION: case GUMBO_TAG_FIELDSET: case GUMBO_TAG_LEGEND:
        return {Kind::block};
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_IFRAME: case GUMBO_TAG_FRAME: case GUMBO_TAG_FRAMESET: case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED: case GUMBO_TAG_APPLET: case GUMBO_TAG_PARAM: case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE: case GUMBO_TAG_META: case GUMBO_TAG_LINK: case GUMBO_TAG_BASE:
    case GUMBO_TAG_INPUT: case GUMBO_TAG_BUTTON: case GUMBO_TAG_SELECT: case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_OPTION: case GUMBO_TAG_SVG: case GUMBO_TAG_MATH: case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_VIDEO: case GUMBO_TAG_AUDIO: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK:
    case GUMBO_TAG_MAP: case GUMBO_TAG_AREA: case GUMBO_TAG_COLGROUP: case GUMBO_TAG_COL:
        return {Kind::dropped};
    default:
        return {Kind::transparent};
    }
}

// The attributes worth keeping; the style attribute is handled on its own.
bool keepsAttribute(GumboTag tag, QByteArrayView name)
{
    // align is accepted on any element, the other names only on the tags listed with them, so a
    // color on a span is left out. href and style are refused because writeElement writes both
    // itself; accepting them would put them in the tag twice.
    if (name == "align")
        return true;
    if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
        return name == "colspan" || name == "rowspan";
    if (tag == GUMBO_TAG_OL)
        return name == "start" || name == "type";
    if (tag == GUMBO_TAG_FONT)
        return name == "color";
    if (tag == GUMBO_TAG_TABLE)
        return name == "border" || name == "cellpadding" || name == "cellspacing";
    return false;
}

// The element's own declarations without those naming an address (Qt's rich text would
// load a background image), then the extra style. Qt reads CSS escapes, so "u\rl(" or
// "\75rl(" name an address too: a declaration with an escape goes as well.
QString styleOf(const QString &own, const QString &extra)
{
    // With the own style "color:red; background:url(x)" and the extra style "font-size:16px" the
    // result is "color:red; font-size:16px".
    QStringList declarations;
    for (const QString &declaration : own.split(u';', Qt::SkipEmptyParts)) {
        if (declaration.trimmed().isEmpty() || declaration.contains(QLatin1String("url("), Qt::CaseInsensitive)
            || declaration.contains(u'\\'))
            continue;
        declarations.append(declaration.trimmed());
    }
    // Last, because the later of two declarations of one property wins: the extra font size
    // overrides the element's own.
    if (!extra.isEmpty())
        declarations.append(extra);
    return declarations.join(QStringLiteral("; "));
}

QString attribute(const GumboElement &element, const char *name)
{
    const GumboAttribute *found = gumbo_get_attribute(&element.attributes, name);
    return found ? QString::fromUtf8(found->value) : QString();
}

// The text of every text node below `root`, in document order (iterative: any depth).
QString textBelow(const GumboNode *root)
{
    QByteArray out;
    std::vector<const GumboNode *> pending{root};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE
            || node->type == GUMBO_NODE_CDATA) {
            out.append(node->v.text.text);
        } else if (node->type == GUMBO_NODE_ELEMENT && ruleOf(node->v.element.tag).kind != Kind::dropped) {
            // Dropped elements are skipped here as well, so no script or form field shows up in
            // flattened content or in a link's text.
            const GumboVector &children = node->v.element.children;
            // Pushed last to first, so that the first child is popped next and the text keeps
            // document order.
            for (unsigned int i = children.length; i > 0; --i)
                pending.push_back(static_cast<const GumboNode *>(children.data[i - 1]));
        }
    }
    return QString::fromUtf8(out);
}

class Writer {
public:
    explicit Writer(QString extraStyle) : m_extra(std::move(extraStyle)) {}

    void writeChildren(const GumboNode *node, int depth)
    {
        const GumboVector &children = node->v.element.children;
        for (unsigned int i = 0; i < children.length; ++i)
            write(static_cast<const GumboNode *>(children.data[i]), depth);
    }

    // The text was cut: it ends with an ellipsis, so that it does not look complete.
    void writeCut() { m_out += QChar(0x2026); }

    RichText result() &&
    {
        // The two-argument arg fills both places in one pass, so a "%2" inside the style would
        // stay as it is, where chained calls would replace it.
        return {QStringLiteral("<div style=\"%1\">%2</div>").arg(m_extra.toHtmlEscaped(), m_out),
                std::move(m_links)};
    }

private:
    void write(const GumboNode *node, int depth)
    {
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            // A reference such as &lt; arrives from the parser as a bare less-than sign and would
            // open a tag if it were not escaped again. The same goes for the attribute values
            // written below.
            m_out += QString::fromUtf8(node->v.text.text).toHtmlEscaped();
            return;
        case GUMBO_NODE_ELEMENT:
            writeElement(node, depth);
            return;
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_COMMENT:
        case GUMBO_NODE_TEMPLATE:
            return;
        }
    }

    void writeElement(const GumboNode *node, int depth)
    {
        const GumboElement &element = node->v.element;
        // br, hr and img come before the depth test: there is nothing below them to descend into,
        // so they are written even at the limit.
        if (element.tag == GUMBO_TAG_BR) {
            m_out += QStringLiteral("<br />");
            return;
        }
        if (element.tag == GUMBO_TAG_HR) {
            m_out += QStringLiteral("<hr />");
            return;
        }
        if (element.tag == GUMBO_TAG_IMG) {
            // Never fetched; what it stood for stays readable.
            m_out += attribute(element, "alt").toHtmlEscaped();
            return;
        }
        const ElementRule rule = ruleOf(element.tag);
        if (rule.kind == Kind::dropped)
            return;
        // The body's children have depth 0, so with a limit of 48 the elements at depths 0 to 47
        // can keep their tags and one at 48 gives only its text. This also bounds the recursion
        // through writeChildren. Links inside the flattened part are not recorded, which keeps the
        // list in step with the anchors written.
        if (depth >= maxRichTextDepth) {
            m_out += textBelow(node).toHtmlEscaped();
            return;
        }
        if (rule.kind == Kind::transparent) {
            // The level counts although no tag is written, since the calls nest all the same.
            writeChildren(node, depth + 1);
            return;
        }
        // Qt sizes headings by their level whatever their style says; as bold paragraphs
        // they take the description's one text size like every other element.
        const bool heading = element.tag >= GUMBO_TAG_H1 && element.tag <= GUMBO_TAG_H6;
        // h2 gives p, section gives div, del gives the s of its rule, and td, whose rule has an
        // empty name, gives its own. Headings must be tested first, as their rule would keep h2.
        QString name = heading ? QStringLiteral("p")
            : rule.kind == Kind::block ? QStringLiteral("div")
            : *rule.name                        ? QString::fromLatin1(rule.name)
                                                : QString::fromUtf8(gumbo_normalized_tagname(element.tag));
        QString href;
        if (element.tag == GUMBO_TAG_A) {
            href = attribute(element, "href").trimmed();
            // An anchor without an address, such as a bare jump target, becomes a span and is not
            // listed as a link.
            if (href.isEmpty())
                name = QStringLiteral("span");
        }
        m_out += u'<' + name;
        if (!href.isEmpty()) {
            m_out += QStringLiteral(" href=\"%1\"").arg(href.toHtmlEscaped());
            // Appended before the children are written, so the links stand in the order of their
            // opening tags. A link around nothing but an image gets an empty text here.
            m_links.append({textBelow(node).simplified(), href});
        }
        for (unsigned int i = 0; i < element.attributes.length; ++i) {
            const auto *attr = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            if (keepsAttribute(element.tag, attr->name))
                m_out += QStringLiteral(" %1=\"%2\"").arg(QString::fromUtf8(attr->name),
                                                          QString::fromUtf8(attr->value).toHtmlEscaped());
        }
        QString own = attribute(element, "style");
        // Put first so that a font-weight of the heading's own, coming later, still wins. The
        // closing semicolon keeps the two apart when styleOf splits the string.
        if (heading)
            own.prepend(QStringLiteral("font-weight:bold;"));
        const QString style = styleOf(own, m_extra);
        if (!style.isEmpty())
            m_out += QStringLiteral(" style=\"%1\"").arg(style.toHtmlEscaped());
        m_out += u'>';
        writeChildren(node, depth + 1);
        m_out += QStringLiteral("</%1>").arg(name);
    }

    QString m_extra;
    QString m_out;
    QList<RichTextLink> m_links;
};

} // namespace

QString descriptionExtraStyle()
{
    // Qt's rich text takes a line height as a percentage.
    return QStringLiteral("font-size:16px; line-height:150%");
}

RichText convertHtmlToRichText(const QString &html, const QString &extraStyle)
{
    Writer writer(extraStyle);
    const ParsedHtml parsed(html, maxRichTextInput);
    if (const GumboNode *body = parsed.body())
        writer.writeChildren(body, 0);
    if (parsed.truncated())
        writer.writeCut();
    return std::move(writer).result();
}

} // namespace kiosk
