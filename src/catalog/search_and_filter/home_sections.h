// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "catalog/search_and_filter/search_and_filter.h"
#include "models/fileset_categories.h"
#include "models/fileset_model.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace kiosk {

// The search text needs this many characters before the publisher and the description
// are searched too (fewer would match nearly every description).
inline constexpr qsizetype minSecondarySearchLength = 3;

// The text searched besides the title: the publisher and the description's plain text,
// case-folded and in UTF-8, kept per fileset revision and made again only when the
// fileset's publisher or description changes. Searching it is a byte search (memmem), so
// a keystroke over a large catalog stays cheap once the texts are known.
class SecondarySearchIndex {
public:
    using PlainText = std::function<QString(const QString &html)>;
    // By default the plain text comes from the cache the catalog cards use.
    explicit SecondarySearchIndex(PlainText plainText = {});

    // The needle as the index compares it.
    static QByteArray fold(const QString &text);
    // The fileset's publisher or plain description contains `foldedNeedle`.
    bool contains(const FilesetModel &fileset, const QByteArray &foldedNeedle);
    // Forgets the revisions that are not in `filesets`.
    void keepOnly(const QList<FilesetModel> &filesets);
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry {
        QString description;
        std::optional<QString> publisher;
        QByteArray folded;
    };
    const QByteArray &foldedOf(const FilesetModel &fileset);

    PlainText m_plainText;
    QHash<qint64, Entry> m_entries;
};

// What the home screen lists.
struct HomeSections {
    // "Featured": the branding's featured filesets, in its order; only for all categories
    // with no search and no filter.
    QList<FilesetModel> featured;
    // The list: the filesets that pass the search and filters, then (for a search text of
    // minSecondarySearchLength or more) those whose title does not contain the text but
    // whose publisher or description does.
    QList<FilesetModel> listed;
    // The index in `listed` of the first of the second kind; -1 when there is none.
    int alsoFoundStart = -1;
    // The featured ids the catalog does not hold (in the branding's order).
    QList<qint64> unknownFeaturedIds;
};

HomeSections homeSections(const QList<FilesetModel> &filesets, const SearchAndFilter &searchAndFilter,
                          const FilesetCategories *categories, const QList<qint64> &featuredFilesetIds,
                          SecondarySearchIndex &index);

} // namespace kiosk
