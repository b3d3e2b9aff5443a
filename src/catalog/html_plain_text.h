// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QHash>
#include <QString>

namespace kiosk {

// The text of an HTML document's body as a reader sees it flow: every tag dropped,
// character references resolved, scripts and style sheets left out, one line break between
// blocks (paragraphs, headings, list items, line breaks ...) so they do not read as one
// sentence, and other white space collapsed to single blanks, with none at the ends. The empty text when the document
// has no body (a frameset document).
//
// Only the first maxPlainTextInput bytes (UTF-8) of the document are read, and a text cut
// there ends with "…". The parser needs time and memory that grow with the square of the
// nesting depth and recurses once per level, so a description of deeply nested tags could
// otherwise hold the window for minutes or end the program; the catalog cards that show
// this text show two lines of it.
inline constexpr qsizetype maxPlainTextInput = 32 * 1024;
QString convertHtmlToPlainString(const QString &html);

// Remembers the plain text of each description it was asked for, so that a catalog refresh,
// which hands over the same descriptions again, parses none of them a second time. Keyed by
// the whole description text; when it holds more than its bound it starts again empty (a
// catalog changes its descriptions rarely, so this is simpler than tracking use).
class PlainTextCache {
public:
    static constexpr qsizetype defaultMaxEntries = 8192;

    explicit PlainTextCache(qsizetype maxEntries = defaultMaxEntries) : m_maxEntries(maxEntries) {}

    QString plainTextOf(const QString &html);

    qsizetype size() const { return m_entries.size(); }
    // How many descriptions were parsed (not found in the cache).
    qsizetype parseCount() const { return m_parseCount; }
    void clear() { m_entries.clear(); }

    // The cache of the user interface.
    static PlainTextCache &shared();

private:
    qsizetype m_maxEntries;
    QHash<QString, QString> m_entries;
    qsizetype m_parseCount = 0;
};

} // namespace kiosk
