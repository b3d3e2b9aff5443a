// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

namespace kiosk {

// How the details screen treats a fileset's description. The markup test is a plain
// pattern on the raw text (a tag or a character entity), not a parse: a description
// counts as HTML as soon as it holds either.
struct DescriptionShape {
    // Longer than descriptionMaxLength characters once every tag and entity is one space.
    bool isLong = false;
    // Holds a tag or a character entity.
    bool isHtml = false;

    bool operator==(const DescriptionShape &) const = default;
};

inline constexpr qsizetype descriptionMaxLength = 1000;

DescriptionShape describeDescription(const QString &description);

// The length of the description once every tag ("<" to the next ">") and every character
// entity ("&", at least one character, the next ";") is one character, each taken leftmost
// first as the pattern <[^>]*>|&[^;]+; would, in one pass (the pattern itself backtracks
// over a long run of "<" or "&" without an end). `markup` tells how many were found.
qsizetype markupFreeLength(QStringView description, qsizetype *markup = nullptr);

// Every "<br />" becomes "&nbsp;" (an empty line in the source would otherwise collapse).
QString replaceEmptyLines(const QString &html);
// Deletes every "font-family:…;" (up to the next semicolon): descriptions pasted from
// word processors name fonts this machine does not have.
QString removeFontFamily(const QString &html);
// removeFontFamily(replaceEmptyLines(html)).
QString formatHtml(const QString &html);

// The HTML the collapsed view renders: the first descriptionMaxLength characters of the raw
// description, markup included, then "...", through formatHtml.
QString collapsedHtml(const QString &description);

// Whether a link tapped inside a description may be opened: an http(s) address with a host
// name (mail, file and script links are refused).
bool isUrl(const QString &link);

} // namespace kiosk
