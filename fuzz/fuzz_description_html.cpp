// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The description HTML converters: to plain text (the catalog cards) and to the subset of
// HTML that Qt's rich text renders (the details screen, full and collapsed), on the path
// the details screen takes (formatHtml, collapsedHtml).
//
// Contract checked:
// - the plain text has no HTML white space but single blanks, and none at either end;
// - the rich text, parsed again, holds only the elements and attributes the converter
//   writes, no style naming an address or holding a CSS escape, and every link it lists is
//   an <a href> of the text (up to the control characters that parsing rewrites);
// - Qt's rich text, laying the result out and drawing it, asks for no resource at all.

#include "harness.h"

#include "catalog/fileset_description.h"
#include "catalog/gumbo_html.h"
#include "catalog/html_plain_text.h"
#include "catalog/html_rich_text.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextDocument>

#include <limits>
#include <vector>

using namespace kiosk;
using kiosk::fuzz::fuzzCheck;

namespace {

void checkPlainText(const QString &plain)
{
    // Blocks are parted by one line break; other white space is single blanks.
    for (const QChar c : plain)
        fuzzCheck(c != u'\t' && c != u'\r' && c != u'\f' && c != QChar(1), "the plain text holds a control space", plain);
    for (const QChar end : {u' ', u'\n'})
        fuzzCheck(!plain.startsWith(end) && !plain.endsWith(end), "the plain text starts or ends with white space", plain);
    for (const char *run : {"  ", "\n\n", " \n", "\n "})
        fuzzCheck(!plain.contains(QLatin1String(run)), "the plain text's white space is not collapsed", plain);
}

// What the converter writes, and nothing else.
bool isWrittenElement(const QByteArray &name)
{
    static const QSet<QByteArray> names{"div", "p", "br", "hr", "b", "strong", "i", "em", "u", "s", "sub", "sup",
                                        "small", "big", "code", "tt", "kbd", "samp", "var", "cite", "dfn", "span",
                                        "font", "a", "ul", "ol", "li", "dl", "dt", "dd", "table", "thead", "tbody",
                                        "tfoot", "tr", "td", "th", "center", "address", "blockquote", "pre",
                                        // implied by the parser around what is written
                                        "html", "head", "body"};
    return names.contains(name);
}

bool isWrittenAttribute(const QByteArray &element, const QByteArray &name)
{
    if (name == "style" || name == "align")
        return true;
    if (element == "a")
        return name == "href";
    if (element == "td" || element == "th")
        return name == "colspan" || name == "rowspan";
    if (element == "ol")
        return name == "start" || name == "type";
    if (element == "font")
        return name == "color";
    if (element == "table")
        return name == "border" || name == "cellpadding" || name == "cellspacing";
    return false;
}

// An address as two parses of it compare: HTML parsing rewrites control characters (a
// carriage return becomes a line feed, others the replacement character), so those go.
QString comparable(const QString &href)
{
    QString out;
    for (const QChar c : href) {
        if (c.unicode() >= 0x20 && !(c.unicode() >= 0x7F && c.unicode() <= 0x9F) && c != QChar::ReplacementCharacter)
            out.append(c);
    }
    return out;
}

void checkRichText(const RichText &rich)
{
    const ParsedHtml parsed(rich.html, std::numeric_limits<qsizetype>::max() / 2);
    fuzzCheck(parsed.body() != nullptr, "the rich text has no body", rich.html);
    QStringList hrefs;
    std::vector<const GumboNode *> pending{parsed.body()};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement &element = node->v.element;
        // The converter writes only elements gumbo knows.
        const QByteArray name =
            element.tag == GUMBO_TAG_UNKNOWN ? QByteArray("(unknown)") : QByteArray(gumbo_normalized_tagname(element.tag));
        fuzzCheck(isWrittenElement(name), "the rich text holds an element the converter does not write",
                  QString::fromUtf8(name) + u"\n" + rich.html);
        for (unsigned int i = 0; i < element.attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
            const QByteArray attributeName(attribute->name);
            fuzzCheck(isWrittenAttribute(name, attributeName), "the rich text holds an attribute the converter does not write",
                      QString::fromUtf8(name + ' ' + attributeName) + u"\n" + rich.html);
            const QString value = QString::fromUtf8(attribute->value);
            if (attributeName == "style")
                fuzzCheck(!value.contains(QLatin1String("url("), Qt::CaseInsensitive) && !value.contains(u'\\'),
                          "a style of the rich text names an address", value);
            if (attributeName == "href")
                hrefs.append(comparable(value));
        }
        for (unsigned int i = 0; i < element.children.length; ++i)
            pending.push_back(static_cast<const GumboNode *>(element.children.data[i]));
    }
    for (const RichTextLink &link : rich.links) {
        fuzzCheck(hrefs.contains(comparable(link.href)), "a link is listed that the rich text does not hold",
                  QString::fromLatin1(link.href.toUtf8().toPercentEncoding()));
    }
}

// Records what Qt's rich text asks for instead of loading it.
class RecordingDocument : public QTextDocument {
public:
    QStringList requested;

protected:
    QVariant loadResource(int, const QUrl &name) override
    {
        requested.append(name.toString());
        return {};
    }
};

void checkNothingIsFetched(const RichText &rich)
{
    RecordingDocument document;
    document.setHtml(rich.html);
    document.setTextWidth(120);
    QImage canvas(120, 40, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    document.drawContents(&painter, QRectF(0, 0, 120, 40));
    fuzzCheck(document.requested.isEmpty(), "Qt's rich text asks for a resource",
              document.requested.join(u' ') + u"\n" + rich.html);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialiseGui(argc, argv);
    // The font database and fontconfig fill their caches on first use and keep them: done
    // here, it is not taken for a leak of the first input that lays out text.
    checkNothingIsFetched(convertHtmlToRichText(QStringLiteral("<p>warm <b>up</b> <i>fonts</i> <code>x</code></p>")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString description = QString::fromUtf8(kiosk::fuzz::bytesOf(data, size));
    checkPlainText(convertHtmlToPlainString(description));
    (void)describeDescription(description);

    const QString formatted = formatHtml(description);
    checkPlainText(convertHtmlToPlainString(formatted));
    const RichText full = convertHtmlToRichText(formatted);
    checkRichText(full);
    checkNothingIsFetched(full);
    const RichText collapsed = convertHtmlToRichText(collapsedHtml(description));
    checkRichText(collapsed);
    return 0;
}
