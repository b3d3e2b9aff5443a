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

    bool isError() const;
    bool isInstallError() const;

Q_SIGNALS:
    // Any field changed.
    void changed();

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
};

} // namespace kiosk
