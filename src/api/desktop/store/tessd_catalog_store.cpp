// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/store/tessd_catalog_store.h"

#include "api/awaitable_or_cancelled.h"
#include "api/desktop/store/convert_types.h"
#include "api/server_api.h"
#include "api/server_api_exception.h"
#include "utils/bidi_text.h"
#include "utils/format_error.h"

#include <QSet>

#include <utility>

namespace kiosk {

namespace {
// A state and the fileset map it made obsolete, on their way out.
struct Replaced {
    std::optional<ControllerState> state;
    InsertionOrderedMap<qint64, KioskFileset> filesets;
};

// The map holds the state's filesets, in its order.
bool sameFilesets(const InsertionOrderedMap<qint64, KioskFileset> &map, const QList<KioskFileset> &filesets)
{
    if (map.size() != filesets.size())
        return false;
    qsizetype i = 0;
    for (const auto &entry : map) {
        if (entry.first != filesets.at(i++).filesetRevisionId)
            return false;
    }
    return true;
}

} // namespace

TessdCatalogStore::TessdCatalogStore(QObject *parent)
    : QObject(parent)
    , m_logger(getPrefixLogger(QStringLiteral("[TESSD] ")))
{
}

void TessdCatalogStore::takeState(ControllerState &&state, bool socketConnected)
{
    // What the new state replaces is freed only after stateTaken (where the screens' update
    // is queued): releasing a whole catalog of records takes about as long as building the
    // new map, and nobody waits for it. (Records the new state took over unchanged live on
    // in it; a state read through the record reuse holds nothing of its parsed document.)
    auto replaced = std::make_shared<Replaced>();
    replaced->state = std::exchange(m_controllerState, std::move(state));
    m_modelsOfState.reset();
    const ControllerState &current = *m_controllerState;
    // Rendering a whole state costs as much as reading it: only when the line is kept.
    m_logger->v([&current]() -> QString {
        return u"Received ControllerState: " + QString::fromUtf8(current.toJson(SecretsInJson::masked));
    });

    // A state sent while the daemon has no link to the server may be partial: it only adds
    // and replaces entries.
    const bool complete = current.connected == true;
    const QList<quint64> &fingerprints = current.filesetFingerprints.values;
    // A complete state of the same filesets in the same order (any state but one that adds,
    // removes or moves a fileset) updates the map in place: a record whose value has the
    // fingerprint it had is the same record, and is not copied again.
    const bool inPlace = complete && sameFilesets(m_filesets, current.fileset);
    if (complete && !inPlace) {
        replaced->filesets = std::exchange(m_filesets, {});
        m_filesets.reserve(current.fileset.size());
        m_fingerprints.clear();
    }
    m_reuse.remember(current.fileset, fingerprints);

    for (qsizetype i = 0; i < current.fileset.size(); ++i) {
        const KioskFileset &fileset = current.fileset.at(i);
        const quint64 fingerprint = i < fingerprints.size() ? fingerprints.at(i) : 0;
        const bool unchanged = inPlace && fingerprint != 0 && m_fingerprints.value(fileset.filesetRevisionId) == fingerprint;
        if (fingerprint != 0)
            m_fingerprints.insert(fileset.filesetRevisionId, fingerprint);
        else
            m_fingerprints.remove(fileset.filesetRevisionId);
        if (unchanged) {
            // Kept as it is.
        } else if (complete || !fileset.kioskInfo.iconData || !fileset.kioskInfo.iconData->isSlice()) {
            m_filesets.insert(fileset.filesetRevisionId, fileset);
        } else {
            // Entries of a partial state may outlive it by many states: they must not keep
            // its whole message in memory through their icons.
            KioskFileset kept = fileset;
            kept.kioskInfo.iconData = kept.kioskInfo.iconData->owned();
            m_filesets.insert(kept.filesetRevisionId, std::move(kept));
        }
        m_logger->v([&fileset]() -> QString {
            return u"Fileset (" + QString::number(fileset.filesetRevisionId) + u", "
                + fileset.kioskInfo.title.value_or(QStringLiteral("null")) + u", " + printable(fileset.status) + u")";
        });
        m_logger->v([&fileset]() -> QString {
            return u"Installability (" + printable(fileset.installability) + u", " + printable(fileset.uninstallability)
                + u", " + printable(fileset.reinstallability) + u")";
        });
        updateStatus(fileset, socketConnected);
    }

    m_stateReceived.complete();
    Q_EMIT stateTaken();
    QMetaObject::invokeMethod(this, [replaced = std::move(replaced)]() mutable { replaced.reset(); }, Qt::QueuedConnection);
}

namespace {

FilesetActivity activityOf(KioskFilesetStatus status)
{
    switch (status) {
    case KioskFilesetStatus::waitingForInstallation:
    case KioskFilesetStatus::waitingForDownload:
    case KioskFilesetStatus::mdmOsUpdatePreparing: return FilesetActivity::waiting;
    case KioskFilesetStatus::downloading: return FilesetActivity::downloading;
    case KioskFilesetStatus::installing:
    case KioskFilesetStatus::appStoreInstalling: return FilesetActivity::installing;
    default: return FilesetActivity::none;
    }
}

} // namespace

void TessdCatalogStore::updateStatus(const KioskFileset &fileset, bool socketConnected)
{
    const auto tracker = request(fileset.filesetRevisionId);
    if (ServerApi::connectionStatusOf(m_controllerState, socketConnected) != ConnectionStatus::connected) {
        tracker->resetPendingOperation();
        tracker->setProgress(std::nullopt);
        tracker->setActivity(FilesetActivity::none);
        return;
    }
    FilesetStatus status = toFilesetStatus(fileset.status);
    if (tracker->status() == FilesetStatus::pendingInstallation
        && fileset.status == KioskFilesetStatus::appStoreLicenseAssociated) {
        // The licence arrived while the installation waited for it: ask again, now that it
        // can go ahead. Not waited for; the fileset stays pending.
        if (m_installAgain)
            m_installAgain(fileset.filesetRevisionId);
        status = FilesetStatus::pendingInstallation;
    }
    tracker->updateStatus(status, fileset.errorMessage);
    tracker->setProgress(fileset.progress);
    tracker->setActivity(activityOf(fileset.status));
}

void TessdCatalogStore::resetPendingOperations()
{
    // The statuses changed without a state: the screens sort by them, so the next list is a
    // new one for them.
    m_modelsOfState.reset();
    for (const auto &entry : m_filesets) {
        const auto tracker = request(entry.first);
        tracker->resetPendingOperation();
        tracker->setProgress(std::nullopt);
        tracker->setActivity(FilesetActivity::none);
    }
}

QCoro::Task<void> TessdCatalogStore::stateReceivedOrCancelled(CancelTokenPtr token, DeviceLockedState &locked)
{
    const QPointer<TessdCatalogStore> self(this);
    const QPointer<DeviceLockedState> lockedGuard(&locked);
    try {
        co_await awaitableOrCancelled(std::move(token), m_stateReceived.awaitable());
    } catch (const CompleterAbandonedError &) {
        // The store went away first: for the waiting screen that is a cancelled wait.
        throw ServerApiCancelledException();
    }
    if (!self || !lockedGuard)
        throw ServerApiCancelledException();
    const std::optional<ControllerState> &state = m_controllerState;
    if (state && state->enrolled == true && state->connected == true) {
        if (state->lockedStatus == true) {
            locked.setLocked(true);
            throw ServerApiDeviceLockedException();
        }
        locked.setLocked(false);
        if (state->trackingState == TrackingState::missing)
            throw ServerApiDeviceMissingException();
    }
}

// ---- Queries ----------------------------------------------------------------------------

template<typename Model, typename Convert>
Model TessdCatalogStore::convertKeepingBadIcon(const KioskFileset &fileset, Convert convert)
{
    try {
        return convert(fileset);
    } catch (const FormatError &error) {
        const std::optional<SharedBytes> &icon = fileset.kioskInfo.iconData;
        if (!icon)
            throw;
        // One icon the daemon got wrong must not blank the whole catalog. Without it, the
        // fileset shows its placeholder; any other fault of the record still counts.
        KioskFileset withoutIcon = fileset;
        withoutIcon.kioskInfo.iconData.reset();
        Model model = convert(withoutIcon);
        const size_t iconKey = qHash(icon->view());
        const auto reported = m_reportedBadIcons.constFind(fileset.filesetRevisionId);
        if (reported == m_reportedBadIcons.constEnd() || *reported != iconKey) {
            m_reportedBadIcons.insert(fileset.filesetRevisionId, iconKey);
            m_logger->w(u"The icon of fileset " + QString::number(fileset.filesetRevisionId)
                            + u" cannot be read; it is shown without it",
                        &error);
        }
        return model;
    }
}

QList<FilesetModel> TessdCatalogStore::filesetModels()
{
    // Every screen that asks after a state gets the list made for it, sharing its storage.
    if (m_modelsOfState)
        return *m_modelsOfState;
    QSet<qint64> profileIds;
    QHash<qint64, QString> categoryNames;
    if (m_controllerState) {
        for (const ModelProfile &profile : m_controllerState->profiles)
            profileIds.insert(profile.fsId);
        if (m_controllerState->categoryResponse) {
            for (const KioskCategory &category : m_controllerState->categoryResponse->categories)
                categoryNames.insert(category.id, category.name);
        }
    }

    QList<FilesetModel> models;
    models.reserve(m_filesets.size());
    // Updated in place: a list that differs from the last in one fileset makes one view model
    // and keeps the others where they are, instead of copying all of them into a new table.
    m_madeModels.beginPass(m_filesets.size());
    for (const auto &[id, fileset] : m_filesets) {
        const auto tracker = request(id);
        const quint64 fingerprint = m_fingerprints.value(id, 0);
        const MadeModel *before = m_madeModels.find(id);
        // What the view model takes from outside its record: its tracker, its category's
        // name and (through the profiles) its type.
        if (fingerprint != 0 && before && before->fingerprint == fingerprint
            && before->model.statusModel == tracker
            && before->model.categoryName == filesetCategoryName(fileset, categoryNames)
            && before->model.type == getFilesetType(fileset, profileIds)) {
            // The same record as last time: the same view model.
            models.append(before->model);
            m_madeModels.keep(id);
            continue;
        }
        models.append(convertKeepingBadIcon<FilesetModel>(fileset, [&](const KioskFileset &record) {
            return kioskFilesetAndStatusToFilesetModel(record, tracker, profileIds, categoryNames);
        }));
        if (fingerprint != 0)
            m_madeModels.put(id, MadeModel{fingerprint, models.constLast()});
    }
    m_madeModels.endPass();
    m_modelsOfState = models;
    return models;
}

QList<FilesetCategoryModel> TessdCatalogStore::categories() const
{
    QList<FilesetCategoryModel> categories;
    if (!m_controllerState || !m_controllerState->categoryResponse)
        return categories;
    for (const KioskCategory &category : m_controllerState->categoryResponse->categories) {
        FilesetCategoryModel model;
        model.id = category.id;
        model.name = withoutBidiControls(category.name);
        // A copy: the categories outlive the state they came from.
        model.iconData = category.iconData ? category.iconData->toByteArray() : QByteArray();
        // 0 marks a top-level category; any other value, -1 for a missing key included,
        // is taken as the parent's id.
        if (category.parentId != 0)
            model.parentId = category.parentId;
        categories.append(std::move(model));
    }
    return categories;
}

FilesetDetailsModel TessdCatalogStore::details(qint64 filesetRevisionId)
{
    const KioskFileset *fileset = m_filesets.find(filesetRevisionId);
    if (!fileset)
        throw ServerApiNotFoundException();
    const auto tracker = request(filesetRevisionId);
    return convertKeepingBadIcon<FilesetDetailsModel>(*fileset, [&](const KioskFileset &record) {
        return kioskFilesetAndStatusToDetailsModel(record, tracker);
    });
}

} // namespace kiosk
