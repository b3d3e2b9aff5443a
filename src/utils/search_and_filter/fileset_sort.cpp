/*
 * Orders filesets so that updates not yet installed come first, and sorts by lower-cased title
 * within both groups. The pairwise comparison and the list sort share one key comparison, so they
 * agree on the order. For example, an installed "b", a waiting update "C" and a feature "A" end up
 * as C, A, b.
 */
#include "utils/search_and_filter/fileset_sort.h"

#include <algorithm>
#include <numeric>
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
    // Any status not named above counts as not installed, so a newly added status puts its updates
    // at the top unless it is listed here.
    default:
        return true;
    }
}

int compareKeys(bool aFirst, const QString &aTitle, bool bFirst, const QString &bTitle)
{
    if (aFirst && !bFirst)
        return -1;
    if (bFirst && !aFirst)
        return 1;
    // The titles arrive in lower case, so this compares plain character codes and follows no
    // locale's order.
    return QStringView(aTitle).compare(QStringView(bTitle), Qt::CaseSensitive);
}

} // namespace

int sortNotInstalledUpdatesToTheTop(const FilesetModel &a, const FilesetModel &b)
{
    return compareKeys(isNotInstalledUpdate(a), a.title.toLower(), isNotInstalledUpdate(b), b.title.toLower());
}

// Computes each key once, since lower-casing inside the comparison would repeat it many times. It
// sorts indices rather than the models, which then move only once.
void sortFilesets(QList<FilesetModel> &filesets)
{
    struct Key {
        bool first;
        QString title;
    };
    const qsizetype count = filesets.size();
    std::vector<Key> keys;
    keys.reserve(size_t(count));
    for (const FilesetModel &fileset : std::as_const(filesets))
        keys.push_back({isNotInstalledUpdate(fileset), fileset.title.toLower()});

    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Stable, so filesets with equal keys keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        const Key &ka = keys[size_t(a)];
        const Key &kb = keys[size_t(b)];
        return compareKeys(ka.first, ka.title, kb.first, kb.title) < 0;
    });

    QList<FilesetModel> sorted;
    sorted.reserve(count);
    // Each index occurs exactly once in order, so no element is read after it has been moved from.
    for (qsizetype index : order)
        sorted.append(std::move(filesets[index]));
    filesets = std::move(sorted);
}

} // namespace kiosk
