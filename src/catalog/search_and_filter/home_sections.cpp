// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/home_sections.h"

#include "catalog/html_plain_text.h"
#include "catalog/search_and_filter/fileset_matching.h"

#include <QSet>

#include <string.h>

namespace kiosk {

SecondarySearchIndex::SecondarySearchIndex(PlainText plainText) : m_plainText(std::move(plainText))
{
    if (!m_plainText)
        m_plainText = [](const QString &html) { return PlainTextCache::shared().plainTextOf(html); };
}

QByteArray SecondarySearchIndex::fold(const QString &text)
{
    return text.toCaseFolded().toUtf8();
}

namespace {

// The same text by its shared data first (a refreshed catalog hands over the same strings).
bool sameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

} // namespace

const QByteArray &SecondarySearchIndex::foldedOf(const FilesetModel &fileset)
{
    auto found = m_entries.find(fileset.filesetRevisionId);
    if (found != m_entries.end() && sameText(found->description, fileset.description)
        && sameText(found->publisher, fileset.publisher))
        return found->folded;
    // The two parts apart, so that a match never spans them.
    QByteArray folded = fold(fileset.publisher.value_or(QString()));
    folded.append('\n');
    if (!fileset.description.isEmpty())
        folded.append(fold(m_plainText(fileset.description)));
    Entry entry{fileset.description, fileset.publisher, std::move(folded)};
    if (found != m_entries.end())
        *found = std::move(entry);
    else
        found = m_entries.insert(fileset.filesetRevisionId, std::move(entry));
    return found->folded;
}

bool SecondarySearchIndex::contains(const FilesetModel &fileset, const QByteArray &foldedNeedle)
{
    if (foldedNeedle.isEmpty())
        return true;
    const QByteArray &haystack = foldedOf(fileset);
    return memmem(haystack.constData(), size_t(haystack.size()), foldedNeedle.constData(), size_t(foldedNeedle.size()))
        != nullptr;
}

void SecondarySearchIndex::keepOnly(const QList<FilesetModel> &filesets)
{
    if (m_entries.size() <= filesets.size())
        return;
    QSet<qint64> ids;
    ids.reserve(filesets.size());
    for (const FilesetModel &fileset : filesets)
        ids.insert(fileset.filesetRevisionId);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (ids.contains(it.key()))
            ++it;
        else
            it = m_entries.erase(it);
    }
}

HomeSections homeSections(const QList<FilesetModel> &filesets, const SearchAndFilter &searchAndFilter,
                          const FilesetCategories *categories, const QList<qint64> &featuredFilesetIds,
                          SecondarySearchIndex &index)
{
    HomeSections sections;
    const std::optional<QString> &search = searchAndFilter.search.value();
    const bool searching = search && !search->isEmpty();

    if (!searching || search->size() < minSecondarySearchLength) {
        sections.listed = getFilteredFilesets(filesets, searchAndFilter, categories);
    } else {
        // One pass: the title matches in order, then the others that pass every filter but
        // the title and whose publisher or description holds the text.
        const auto &selected = searchAndFilter.category.value();
        const auto &status = searchAndFilter.status.value();
        const auto &type = searchAndFilter.type.value();
        const QByteArray needle = SecondarySearchIndex::fold(*search);
        const bool filterByCategory = selected && categories;
        const QSet<qint64> ids = filterByCategory ? subtreeIds(*selected) : QSet<qint64>();
        QList<FilesetModel> others;
        for (const FilesetModel &fileset : filesets) {
            if (!matchesStatus(fileset, status) || (type && *type != fileset.type))
                continue;
            if (filterByCategory && !(fileset.categoryId && ids.contains(*fileset.categoryId)))
                continue;
            if (matchesSearch(fileset, search))
                sections.listed.append(fileset);
            else if (index.contains(fileset, needle))
                others.append(fileset);
        }
        if (!others.isEmpty()) {
            sections.alsoFoundStart = int(sections.listed.size());
            sections.listed.append(others);
        }
    }

    const bool unfiltered = !searching && !searchAndFilter.areNotEmpty();
    if (unfiltered && !featuredFilesetIds.isEmpty()) {
        QHash<qint64, const FilesetModel *> byFilesetId;
        for (const FilesetModel &fileset : filesets) {
            if (matchesStatus(fileset, std::nullopt))
                byFilesetId.insert(fileset.filesetId, &fileset);
        }
        QSet<qint64> seen;
        for (const qint64 id : featuredFilesetIds) {
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (const FilesetModel *fileset = byFilesetId.value(id))
                sections.featured.append(*fileset);
            else
                sections.unknownFeaturedIds.append(id);
        }
    }
    return sections;
}

} // namespace kiosk
