// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kiosk {

// Gives the current time in UTC; tests hand in their own clock.
using UtcClock = std::function<QDateTime()>;
QDateTime systemUtcNow();

// The statuses in which an installation has failed, in display order.
const QList<FilesetStatus> &installErrorStatuses();
// installErrorStatuses followed by uninstallationError and timeout.
const QList<FilesetStatus> &allErrorStatuses();

// What the daemon says it is doing with a fileset while the kiosk shows it pending.
enum class FilesetActivity { none, waiting, downloading, installing };

// The status the screens show for one fileset revision. The daemon's reports lag behind the
// user's requests, so this object remembers a pending request and keeps showing it until the
// daemon reports a final state; it then raises reportStatus so the outcome is told once.
// One instance per revision, shared by every view model of that fileset.
class FilesetInstallationStatusModel : public QObject {
    Q_OBJECT
public:
    explicit FilesetInstallationStatusModel(UtcClock clock = {}, QObject *parent = nullptr);

    const std::optional<QDateTime> &requestTime() const { return m_requestTime; }
    const std::optional<FilesetStatus> &statusBeforeRequest() const { return m_statusBeforeRequest; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    FilesetStatus status() const { return m_status; }
    bool reportStatus() const { return m_reportStatus; }
    // How far the daemon says its work on the fileset has come (0 to 1), while it reports
    // one (downloading); none otherwise. Not part of the state machine above: it only
    // tells the screens how far a running installation is.
    const std::optional<double> &progress() const { return m_progress; }
    // What the daemon's latest status says it is doing (waiting, downloading, installing);
    // like the progress, it only tells the screens.
    FilesetActivity activity() const { return m_activity; }

    // The user asked to install or reinstall.
    void requestInstallation();
    // The user asked to uninstall.
    void requestUninstallation();
    // A new status (already translated to FilesetStatus) arrived from the daemon.
    void updateStatus(FilesetStatus newStatus, const std::optional<QString> &errorMessage);
    // The daemon cannot be reached: a pending request goes back to where it started.
    void resetPendingOperation();
    // The outcome of the finished request has been told to the user.
    void clearReportStatus();
    // The progress the daemon reported with its latest status; a value outside 0 to 1 is
    // brought inside, one that is no number counts as none.
    void setProgress(std::optional<double> progress);
    void setActivity(FilesetActivity activity);

    bool isError() const;
    bool isInstallError() const;

Q_SIGNALS:
    // Any field of the state machine changed (request time, status before the request,
    // error message, status, report flag).
    void changed();
    // The progress changed.
    void progressChanged();
    void activityChanged();

private:
    struct Snapshot;
    Snapshot snapshot() const;
    void emitIfChanged(const Snapshot &before);

    UtcClock m_clock;
    std::optional<QDateTime> m_requestTime;
    std::optional<FilesetStatus> m_statusBeforeRequest;
    std::optional<QString> m_errorMessage;
    FilesetStatus m_status = FilesetStatus::uninitialized;
    bool m_reportStatus = false;
    std::optional<double> m_progress;
    FilesetActivity m_activity = FilesetActivity::none;
};

} // namespace kiosk
