// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "models/fileset_request.h"

#include <algorithm>
#include <cmath>

namespace kiosk {

QDateTime systemUtcNow()
{
    return QDateTime::currentDateTimeUtc();
}

const QList<FilesetStatus> &installErrorStatuses()
{
    static const QList<FilesetStatus> statuses{
        FilesetStatus::invalid,
        FilesetStatus::mdmEnrollmentMissing,
        FilesetStatus::appStoreAssetNotDeviceAssignable,
        FilesetStatus::appStoreNoVppToken,
        FilesetStatus::appStoreNotEnoughLicenses,
        FilesetStatus::appStoreFatalError,
        FilesetStatus::appStoreNoVppUser,
        FilesetStatus::appStoreVppUserNotAssociated,
        FilesetStatus::appStoreVppUserIsRetired,
        FilesetStatus::installationError,
    };
    return statuses;
}

const QList<FilesetStatus> &allErrorStatuses()
{
    static const QList<FilesetStatus> statuses = [] {
        QList<FilesetStatus> all = installErrorStatuses();
        all << FilesetStatus::uninstallationError << FilesetStatus::timeout;
        return all;
    }();
    return statuses;
}

struct FilesetRequest::Snapshot {
    std::optional<QDateTime> requestTime;
    std::optional<FilesetStatus> statusBeforeRequest;
    std::optional<QString> errorMessage;
    FilesetStatus status;
    bool reportStatus;

    bool operator==(const Snapshot &) const = default;
};

FilesetRequest::FilesetRequest(UtcClock clock, QObject *parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : UtcClock(&systemUtcNow))
{
}

FilesetRequest::Snapshot FilesetRequest::snapshot() const
{
    return {m_requestTime, m_statusBeforeRequest, m_errorMessage, m_status, m_reportStatus};
}

void FilesetRequest::emitIfChanged(const Snapshot &before)
{
    if (snapshot() == before)
        return;
    // The daemon's word (or ours, acknowledged) ends what was shown locally in between.
    if (m_localStatus && !m_sending)
        m_localStatus.reset();
    Q_EMIT changed();
}

void FilesetRequest::requestInstallation()
{
    const Snapshot before = snapshot();
    m_requestTime = m_clock().toUTC();
    m_statusBeforeRequest = FilesetStatus::notInstalled;
    m_status = FilesetStatus::pendingInstallation;
    m_errorMessage.reset();
    emitIfChanged(before);
}

void FilesetRequest::requestUninstallation()
{
    const Snapshot before = snapshot();
    m_requestTime = m_clock().toUTC();
    m_statusBeforeRequest = FilesetStatus::installed;
    m_status = FilesetStatus::pendingUninstallation;
    m_errorMessage.reset();
    emitIfChanged(before);
}

void FilesetRequest::updateStatus(FilesetStatus newStatus,
                                                  const std::optional<QString> &errorMessage)
{
    const Snapshot before = snapshot();

    // The first report only tells where the fileset stands; it finishes no request.
    if (m_status == FilesetStatus::uninitialized) {
        m_status = newStatus;
        m_errorMessage = errorMessage;
        emitIfChanged(before);
        return;
    }

    const bool requestPending = m_requestTime.has_value();

    // While a request is pending the daemon may still report the state from before it;
    // that still means "not started yet", not "finished".
    FilesetStatus effective = newStatus;
    if (newStatus == FilesetStatus::pendingInstallation
        || (m_statusBeforeRequest != FilesetStatus::installed && newStatus == FilesetStatus::notInstalled
            && requestPending)) {
        effective = FilesetStatus::pendingInstallation;
    } else if (newStatus == FilesetStatus::pendingUninstallation
               || (m_statusBeforeRequest == FilesetStatus::installed && newStatus == FilesetStatus::installed
                   && requestPending)) {
        effective = FilesetStatus::pendingUninstallation;
    }

    if (effective == m_status)
        return;
    // Progress that no request of ours caused (an administrator's install, say) is not shown.
    if ((effective == FilesetStatus::pendingInstallation || effective == FilesetStatus::pendingUninstallation)
        && !requestPending)
        return;
    if (m_status == FilesetStatus::timeout && !requestPending)
        return;

    switch (effective) {
    case FilesetStatus::uninitialized:
    case FilesetStatus::installationRequestSent:
    case FilesetStatus::uninstallationRequestSent:
    case FilesetStatus::pendingInstallation:
    case FilesetStatus::pendingUninstallation:
        break;
    case FilesetStatus::installed:
        m_errorMessage.reset();
        m_reportStatus = m_status == FilesetStatus::pendingInstallation;
        m_requestTime.reset();
        break;
    case FilesetStatus::notInstalled:
        m_errorMessage.reset();
        m_reportStatus = m_status == FilesetStatus::pendingUninstallation;
        m_requestTime.reset();
        break;
    default:
        m_errorMessage = errorMessage;
        m_reportStatus = m_status == FilesetStatus::pendingInstallation
            || m_status == FilesetStatus::pendingUninstallation;
        m_requestTime.reset();
        break;
    }
    m_status = effective;
    emitIfChanged(before);
}

void FilesetRequest::resetPendingOperation()
{
    if ((m_status != FilesetStatus::pendingInstallation && m_status != FilesetStatus::pendingUninstallation)
        || !m_statusBeforeRequest)
        return;
    const Snapshot before = snapshot();
    m_status = *m_statusBeforeRequest;
    m_requestTime.reset();
    emitIfChanged(before);
}

void FilesetRequest::clearReportStatus()
{
    const Snapshot before = snapshot();
    m_reportStatus = false;
    emitIfChanged(before);
}

void FilesetRequest::setProgress(std::optional<double> progress)
{
    if (progress && std::isnan(*progress))
        progress.reset();
    if (progress)
        progress = std::clamp(*progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void FilesetRequest::setActivity(FilesetActivity activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    Q_EMIT activityChanged();
}

QString FilesetRequest::activityName() const
{
    switch (m_activity) {
    case FilesetActivity::none: break;
    case FilesetActivity::waiting: return QStringLiteral("waiting");
    case FilesetActivity::downloading: return QStringLiteral("downloading");
    case FilesetActivity::installing: return QStringLiteral("installing");
    }
    return QStringLiteral("none");
}

void FilesetRequest::setLocalStatus(FilesetStatus status, bool sending)
{
    if (m_localStatus == status && m_sending == sending)
        return;
    m_localStatus = status;
    m_sending = sending;
    Q_EMIT changed();
}

void FilesetRequest::dropLocalStatus()
{
    if (!m_localStatus)
        return;
    m_localStatus.reset();
    m_sending = false;
    Q_EMIT changed();
}

void FilesetRequest::endLocalStatus()
{
    if (m_localStatus && !m_sending)
        dropLocalStatus();
}

bool FilesetRequest::isError() const
{
    return allErrorStatuses().contains(m_status);
}

bool FilesetRequest::isInstallError() const
{
    return installErrorStatuses().contains(m_status);
}

} // namespace kiosk
