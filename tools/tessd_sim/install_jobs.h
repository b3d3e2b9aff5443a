// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_protocol_types.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QTimer;

namespace kiosk::sim {

class SimDevice;

enum class JobKind { install, reinstall, uninstall };

QString jobKindName(JobKind kind);

// One status the daemon reports while it works on a fileset, and how long it stays there.
struct JobStep {
    KioskFilesetStatus status = KioskFilesetStatus::invalid;
    std::optional<double> progress;
    std::optional<QString> errorMessage;
    int durationMs = 0;
    // The step ends only when the kiosk asks again (an App Store licence was associated).
    bool waitsForRequest = false;
    // The step ends when every dependency is installed (their installation is started).
    bool waitsForDependencies = false;
};

// Works through install, reinstall and uninstall requests the way the daemon does: a
// sequence of statuses over a few seconds, each reported through the device (and so through
// a new controller state), ending in the final status of the fileset's scenario. `speed`
// divides every duration, so tests can run an installation in milliseconds.
class InstallJobs : public QObject {
    Q_OBJECT
public:
    InstallJobs(SimDevice *device, double speed, QObject *parent = nullptr);
    ~InstallJobs() override;

    // Acts on a request from the kiosk. Returns what was done, for the log.
    QString request(JobKind kind, std::int64_t revisionId);
    // Continues the installations the scenario marks as already running.
    void startAutoJobs();

    bool isBusy(std::int64_t revisionId) const { return m_jobs.contains(revisionId); }
    int runningJobs() const { return int(m_jobs.size()); }
    // The statuses a request would go through, in order; the last one is final.
    QList<JobStep> plan(JobKind kind, std::int64_t revisionId) const;

Q_SIGNALS:
    void jobFinished(std::int64_t revisionId, KioskFilesetStatus finalStatus);

private:
    struct Job {
        JobKind kind = JobKind::install;
        QList<JobStep> steps;
        qsizetype index = 0;
        QTimer *timer = nullptr;
    };

    void start(std::int64_t revisionId, JobKind kind, QList<JobStep> steps, qsizetype firstStep = 0);
    void enterStep(std::int64_t revisionId);
    void advance(std::int64_t revisionId);
    void checkDependencies(std::int64_t revisionId);
    void updateActivity(std::int64_t latest = -1);
    QString flowOf(std::int64_t revisionId) const;
    int scaled(int durationMs) const;

    SimDevice *m_device;
    double m_speed;
    QHash<std::int64_t, Job> m_jobs;
};

} // namespace kiosk::sim
