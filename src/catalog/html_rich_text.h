// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QString>

namespace kiosk {

// A description's HTML rewritten into the subset that Qt's rich text lays out the way a
// web page would: block elements as a column of blocks, inline styles, lists, tables and
// links, each element carrying its own style plus `extraStyle`. Everything that could
// fetch or run something is left out: images (their alternative text stays), scripts,
// styles sheets, frames, forms and embedded objects, and any style declaration naming an
// address (url(...)). Links keep only their address; they are the only active content.
struct RichTextLink {
    QString text;
    QString href;

    bool operator==(const RichTextLink &) const = default;
};

struct RichText {
    QString html;
    // The links in document order (the view makes them reachable by keyboard).
    QList<RichTextLink> links;
};

// The style every element gets on the details screen (16px text, line height 1.5).
QString descriptionExtraStyle();

// At most maxRichTextInput bytes (UTF-8) of `html` are read, and a text cut there ends
// with "…"; deeper nesting than maxRichTextDepth is flattened (its text is kept).
inline constexpr qsizetype maxRichTextInput = 64 * 1024;
inline constexpr int maxRichTextDepth = 48;
RichText convertHtmlToRichText(const QString &html, const QString &extraStyle = descriptionExtraStyle());

} // namespace kiosk
