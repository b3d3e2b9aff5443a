// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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

// One fileset revision's request, as the screens show it: the status the daemon reports,
// kept as a pending request until the daemon reports a final state (its reports lag behind
// the user's requests), the local status while a request of the kiosk is being sent, the
// daemon's progress and activity, the last failure and its reason, and the report-once
// flag (reportStatus: the outcome of a finished request is told once).
//
// One instance per revision for the whole run (see FilesetRequests), shared by every view
// model, card and screen that shows the fileset; QML binds to its properties.
class FilesetRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One per fileset revision, handed out by the daemon API")
    // The member name of the tracked status ("installed", "pendingInstallation", ...).
    Q_PROPERTY(QString statusName READ statusName NOTIFY changed)
    // The local status while there is one, else the tracked status.
    Q_PROPERTY(QString shownStatusName READ shownStatusName NOTIFY changed)
    // A request of the kiosk is being sent ("Requesting...").
    Q_PROPERTY(bool sending READ isSending NOTIFY changed)
    Q_PROPERTY(bool failed READ isError NOTIFY changed)
    // The daemon's reason for the last failure; empty without one.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(bool reportStatus READ reportStatus NOTIFY changed)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressChanged)
    // 0 to 1; 0 without a progress.
    Q_PROPERTY(double progress READ progressValue NOTIFY progressChanged)
    // "none", "waiting", "downloading" or "installing".
    Q_PROPERTY(QString activity READ activityName NOTIFY activityChanged)

public:
    explicit FilesetRequest(UtcClock clock = {}, QObject *parent = nullptr);

    // ---- What the daemon reports, kept pending while a request of ours waits for it ----
    const std::optional<QDateTime> &requestTime() const { return m_requestTime; }
    const std::optional<FilesetStatus> &statusBeforeRequest() const { return m_statusBeforeRequest; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    FilesetStatus status() const { return m_status; }
    QString statusName() const { return filesetStatusName(m_status); }
    bool reportStatus() const { return m_reportStatus; }
    // How far the daemon says its work on the fileset has come (0 to 1), while it reports
    // one (downloading); none otherwise. Not part of the state machine above: it only
    // tells the screens how far a running installation is.
    const std::optional<double> &progress() const { return m_progress; }
    bool hasProgress() const { return m_progress.has_value(); }
    double progressValue() const { return m_progress.value_or(0); }
    // What the daemon's latest status says it is doing (waiting, downloading, installing);
    // like the progress, it only tells the screens.
    FilesetActivity activity() const { return m_activity; }
    QString activityName() const;

    // A request to install or reinstall has gone out to the daemon.
    void requestInstallation();
    // A request to uninstall has gone out to the daemon.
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

    // ---- The local status: between the user's press and the daemon's next word -------
    // What an action group shows while the kiosk sends a request ("Requesting..."), and
    // after it until the daemon speaks again ("Requested", or "Install" again after a
    // failed request). It ends with the next change of the tracked status above, or when
    // endLocalStatus is called (the next catalog update); one whose request is still being
    // sent is kept until the sending ends, so a button cannot be offered twice.
    const std::optional<FilesetStatus> &localStatus() const { return m_localStatus; }
    bool isSending() const { return m_localStatus && m_sending; }
    // The local status while there is one, else the tracked status.
    FilesetStatus shownStatus() const { return m_localStatus.value_or(m_status); }
    QString shownStatusName() const { return filesetStatusName(shownStatus()); }
    void setLocalStatus(FilesetStatus status, bool sending);
    // Drops the local status, sending or not (the tracked status shows again).
    void dropLocalStatus();
    // The daemon spoke: a local status ends unless its request is still being sent.
    void endLocalStatus();

Q_SIGNALS:
    // What the status shown depends on changed: a field of the state machine (request
    // time, status before the request, error message, status, report flag) or the local
    // status.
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
    bool m_sending = false;
    std::optional<FilesetStatus> m_localStatus;
    std::optional<double> m_progress;
    FilesetActivity m_activity = FilesetActivity::none;
};

} // namespace kiosk
