// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/fileset_description.h"

#include <QRegularExpression>

namespace kiosk {

namespace {

// The first `wanted` at or after a position, for positions that only grow: each search
// starts where none was looked at yet, so all of them together read the text once.
class NextOf {
public:
    NextOf(QStringView text, QChar wanted) : m_text(text), m_wanted(wanted) {}

    // -1 when there is none.
    qsizetype from(qsizetype position)
    {
        if (m_found == -1 || (m_found >= position && m_searchedFrom <= position))
            return m_found;
        m_searchedFrom = position;
        m_found = m_text.indexOf(m_wanted, position);
        return m_found;
    }

private:
    QStringView m_text;
    QChar m_wanted;
    qsizetype m_found = -2; // not searched yet
    qsizetype m_searchedFrom = 0;
};

} // namespace

qsizetype markupFreeLength(QStringView description, qsizetype *markup)
{
    NextOf tagEnd(description, u'>');
    NextOf entityEnd(description, u';');
    const qsizetype size = description.size();
    qsizetype length = 0;
    qsizetype found = 0;
    qsizetype at = 0;
    while (at < size) {
        const QChar c = description[at];
        qsizetype end = -1;
        if (c == u'<')
            end = tagEnd.from(at + 1);
        else if (c == u'&' && at + 1 < size && description[at + 1] != u';')
            end = entityEnd.from(at + 2);
        ++length;
        if (end < 0) {
            ++at;
            continue;
        }
        ++found;
        at = end + 1;
    }
    if (markup)
        *markup = found;
    return length;
}

DescriptionShape describeDescription(const QString &description)
{
    qsizetype markup = 0;
    const qsizetype length = markupFreeLength(description, &markup);
    return {length > descriptionMaxLength, markup > 0};
}

QString replaceEmptyLines(const QString &html)
{
    QString out = html;
    out.replace(QStringLiteral("<br />"), QStringLiteral("&nbsp;"));
    return out;
}

QString removeFontFamily(const QString &html)
{
    // The shortest run to the next semicolon on the same line (as the lazy pattern
    // "font-family:(.*?);" would take it), found in one pass: a line of many
    // "font-family:" and no semicolon made the pattern read the rest of the line for each.
    static constexpr QStringView name = u"font-family:";
    NextOf semicolon(html, u';');
    NextOf lineEnd(html, u'\n');
    QString out;
    qsizetype copied = 0;
    qsizetype at = html.indexOf(name);
    while (at >= 0) {
        const qsizetype start = at + name.size();
        const qsizetype end = semicolon.from(start);
        const qsizetype newline = lineEnd.from(start);
        if (end >= 0 && (newline < 0 || end < newline)) {
            out += QStringView(html).mid(copied, at - copied);
            copied = end + 1;
            at = html.indexOf(name, copied);
        } else {
            at = html.indexOf(name, at + 1);
        }
    }
    if (copied == 0)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

QString formatHtml(const QString &html)
{
    return removeFontFamily(replaceEmptyLines(html));
}

QString collapsedHtml(const QString &description)
{
    // The dots are added whatever the length, so the caller decides when to collapse.
    return formatHtml(description.left(descriptionMaxLength) + QStringLiteral("..."));
}

bool isUrl(const QString &link)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^https?:\/\/(?:www\.)?[-a-zA-Z0-9@:%._\+~#=]{1,256}\.[a-zA-Z0-9()]{1,6}\b(?:[-a-zA-Z0-9()@:%_\+.~#?&\/=]*)$)"));
    return pattern.match(link).hasMatch();
}

} // namespace kiosk
