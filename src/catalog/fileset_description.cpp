/*
 * Measures and rewrites a description by pattern and plain text replacement, and decides which
 * links in it may be opened.
 */
#include "catalog/fileset_description.h"

#include <QRegularExpression>

namespace kiosk {

DescriptionShape describeDescription(const QString &description)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[^;]+;"));
    QString plain = description;
    plain.replace(markup, QStringLiteral(" "));
    // Every match is at least two characters long and shrinks to one space, so a changed size
    // proves there was markup: "<b>Hi</b>" goes from 9 to 4.
    return {plain.size() > descriptionMaxLength, plain.size() != description.size()};
}

QString replaceEmptyLines(const QString &html)
{
    QString out = html;
    out.replace(QStringLiteral("<br />"), QStringLiteral("&nbsp;"));
    return out;
}

QString removeFontFamily(const QString &html)
{
    // Lazy: the shortest run to the next semicolon on the same line.
    static const QRegularExpression fontFamily(QStringLiteral("font-family:(.*?);"));
    QString out = html;
    out.remove(fontFamily);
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
