// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/fileset_sort.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kiosk {

namespace {

bool isNotInstalledUpdate(const FilesetModel &fileset)
{
    if (fileset.type != FilesetType::update)
        return false;
    switch (fileset.status()) {
    case FilesetStatus::installed:
    case FilesetStatus::pendingUninstallation:
    case FilesetStatus::uninstallationRequestSent:
    case FilesetStatus::uninstallationError:
        return false;
    default:
        return true;
    }
}

// Appends the title in lower case to `out`. Titles are mostly ASCII, where lowering is a
// subtraction; QString::toLower's full Unicode path costs several times more per title.
void appendLowerTitle(const QString &title, std::u16string &out)
{
    const char16_t *source = reinterpret_cast<const char16_t *>(title.constData());
    const qsizetype size = title.size();
    const size_t start = out.size();
    out.resize(start + size_t(size));
    char16_t *target = out.data() + start;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = source[i];
        if (c >= 0x80) {
            // Not ASCII: take Unicode's lower case for the whole title (its length may change).
            out.resize(start);
            const QString lower = title.toLower();
            out.append(reinterpret_cast<const char16_t *>(lower.constData()), size_t(lower.size()));
            return;
        }
        target[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
}

QString lowerTitle(const QString &title)
{
    std::u16string lower;
    appendLowerTitle(title, lower);
    return QString(reinterpret_cast<const QChar *>(lower.data()), qsizetype(lower.size()));
}

int compareKeys(bool aFirst, const QString &aTitle, bool bFirst, const QString &bTitle)
{
    if (aFirst && !bFirst)
        return -1;
    if (bFirst && !aFirst)
        return 1;
    return QStringView(aTitle).compare(QStringView(bTitle), Qt::CaseSensitive);
}

} // namespace

int sortNotInstalledUpdatesToTheTop(const FilesetModel &a, const FilesetModel &b)
{
    return compareKeys(isNotInstalledUpdate(a), lowerTitle(a.title), isNotInstalledUpdate(b), lowerTitle(b.title));
}

void sortFilesets(QList<FilesetModel> &filesets)
{
    // The sort keys are made once per fileset, the lower-cased titles side by side in one
    // buffer. The first eight characters, packed into two integers, settle most comparisons
    // without touching the titles; the original position breaks ties, so the order is stable.
    struct Key {
        bool first;
        quint64 prefix[2];
        size_t offset;
        size_t length;
        qsizetype index;
    };
    const qsizetype count = filesets.size();
    std::u16string titles;
    size_t total = 0;
    for (const FilesetModel &fileset : std::as_const(filesets))
        total += size_t(fileset.title.size());
    titles.reserve(total);
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        Key key{isNotInstalledUpdate(filesets[i]), {0, 0}, titles.size(), 0, i};
        appendLowerTitle(filesets[i].title, titles);
        key.length = titles.size() - key.offset;
        for (size_t c = 0; c < 8; ++c)
            key.prefix[c / 4] = (key.prefix[c / 4] << 16) | (c < key.length ? titles[key.offset + c] : 0u);
        keys.push_back(key);
    }

    const char16_t *text = titles.data();
    std::sort(keys.begin(), keys.end(), [text](const Key &a, const Key &b) {
        if (a.first != b.first)
            return a.first;
        if (a.prefix[0] != b.prefix[0])
            return a.prefix[0] < b.prefix[0];
        if (a.prefix[1] != b.prefix[1])
            return a.prefix[1] < b.prefix[1];
        // Equal prefixes: the first eight characters (or all of a shorter title) agree.
        const size_t common = std::min(a.length, b.length);
        for (size_t c = std::min<size_t>(8, common); c < common; ++c) {
            const char16_t ca = text[a.offset + c];
            const char16_t cb = text[b.offset + c];
            if (ca != cb)
                return ca < cb;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return a.index < b.index;
    });

    // Put the filesets in place by following the permutation's cycles: no second list.
    std::vector<qsizetype> target(static_cast<size_t>(count));
    for (qsizetype position = 0; position < count; ++position)
        target[size_t(keys[size_t(position)].index)] = position;
    for (qsizetype i = 0; i < count; ++i) {
        while (target[size_t(i)] != i) {
            const qsizetype j = target[size_t(i)];
            std::swap(filesets[i], filesets[j]);
            std::swap(target[size_t(i)], target[size_t(j)]);
        }
    }
}

} // namespace kiosk
