// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/cancel_token.h"
#include "api/device_locked_state.h"
#include "api/desktop/wire/fileset_record_reuse.h"
#include "api/fileset_requests.h"
#include "api/state_records.h"
#include "models/fileset_category_model.h"
#include "models/fileset_model.h"
#include "utils/async/completer.h"
#include "utils/insertion_ordered_map.h"
#include "utils/pass_kept_hash.h"
#include "utils/logging.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kiosk {

// What the daemon told about the catalog: the latest controller state, the filesets it
// listed (by revision id, in the order they were first listed), one installation-status
// tracker per fileset revision, and the queries the screens make of them.
//
// A state sent while the daemon has no link to the server may be partial: it only adds and
// replaces entries; a complete one replaces the map. The state and the map are never cleared.
class TessdCatalogStore : public QObject, public FilesetRequests {
    Q_OBJECT
public:
    explicit TessdCatalogStore(QObject *parent = nullptr);

    // Called with a revision id when an App Store licence arrived while the fileset's
    // installation was waiting for it: the install request goes out again.
    void setInstallAgain(std::function<void(qint64 filesetRevisionId)> installAgain)
    {
        m_installAgain = std::move(installAgain);
    }

    // A controller state from the daemon. `socketConnected` tells whether the link to the
    // daemon is up, which decides whether the trackers take the daemon's statuses or undo
    // a pending request. Completes the first-state wait.
    void takeState(ControllerState &&state, bool socketConnected);
    // The daemon cannot be reached: every pending install or uninstall goes back.
    void resetPendingOperations();

    const std::optional<ControllerState> &controllerState() const { return m_controllerState; }
    const InsertionOrderedMap<qint64, KioskFileset> &filesets() const { return m_filesets; }

    // Completes when the first controller state has been taken.
    Awaitable<void> stateReceived() const { return m_stateReceived.awaitable(); }
    // The first controller state (raced against the token), then the device check: an
    // enrolled, connected device whose state reports it locked sets `locked` and fails with
    // ServerApiDeviceLockedException, one reported missing fails with
    // ServerApiDeviceMissingException. A store that goes away first cancels the wait.
    QCoro::Task<void> stateReceivedOrCancelled(CancelTokenPtr token, DeviceLockedState &locked);

    // The catalog list, in map order, made once per state: until the next state (or a
    // reset of the pending operations) every call yields the same list. A fileset whose icon text is not valid Base64 is
    // listed with no icon (the screens show their placeholder) and reported once.
    //
    // Only what changed is converted: a fileset whose record was taken over unchanged from
    // the state before (see FilesetRecordReuse) keeps the view model it was given then, with
    // the same texts and icon bytes, as long as its tracker, its category name and its type
    // are the same too.
    QList<FilesetModel> filesetModels();
    // The records the reader of the next state may take over (the latest state's).
    const FilesetRecordReuse &recordReuse() const { return m_reuse; }
    // The state's categories, in order; empty without a category response.
    QList<FilesetCategoryModel> categories() const;
Q_SIGNALS:
    // A state has been taken (delivered directly, before what it replaced is freed).
    void stateTaken();

public:
    // One fileset's details (a bad icon as in the list). ServerApiNotFoundException for a
    // fileset the map does not hold; FormatError for a release date that cannot be read.
    FilesetDetailsModel details(qint64 filesetRevisionId);

private:
    void updateStatus(const KioskFileset &fileset, bool socketConnected);
    template<typename Model, typename Convert>
    Model convertKeepingBadIcon(const KioskFileset &fileset, Convert convert);

    std::unique_ptr<PrefixLogger> m_logger;
    std::function<void(qint64)> m_installAgain;
    Completer<void> m_stateReceived;
    std::optional<ControllerState> m_controllerState;
    InsertionOrderedMap<qint64, KioskFileset> m_filesets;
    // The icon text (by its hash) last reported as bad, per revision id.
    QHash<qint64, size_t> m_reportedBadIcons;
    FilesetRecordReuse m_reuse;
    // The fingerprint of the value each fileset's record in the map was read from, when known.
    QHash<qint64, quint64> m_fingerprints;
    // The view models of the last catalog list, with the fingerprint of their records.
    struct MadeModel {
        quint64 fingerprint = 0;
        FilesetModel model;
    };
    PassKeptHash<qint64, MadeModel> m_madeModels;
    // The list made for the current state, once asked for.
    std::optional<QList<FilesetModel>> m_modelsOfState;
};

} // namespace kiosk
