// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "install_jobs.h"

#include "sim_device.h"
#include "sim_log.h"

#include <QTimer>

#include <cmath>

namespace kiosk::sim {

namespace {

using S = KioskFilesetStatus;

// A missing type equals none of these, so it counts as not from the App Store.
bool isAppStoreType(std::optional<KioskInfoFilesetType> type)
{
    return type == KioskInfoFilesetType::appStoreMacApp || type == KioskInfoFilesetType::appStoreiOSApp
        || type == KioskInfoFilesetType::appStoreBook || type == KioskInfoFilesetType::appStoreUniversalApp;
}

// Any status but these two, used as a planned outcome, makes the installation a failing one.
bool isSuccess(KioskFilesetStatus status)
{
    return status == S::installed || status == S::appStoreInstalled;
}

JobStep step(KioskFilesetStatus status, int durationMs, std::optional<double> progress = {})
{
    JobStep s;
    s.status = status;
    s.durationMs = durationMs;
    s.progress = progress;
    return s;
}

// Four steps of 500 ms, 2 seconds in all at normal speed. There is no 100 % step: the installing
// step that follows stands for the finished download.
void appendDownload(QList<JobStep> &steps)
{
    for (const double progress : {0.0, 0.25, 0.5, 0.75})
        steps.append(step(S::downloading, 500, progress));
}

} // namespace

QString jobKindName(JobKind kind)
{
    switch (kind) {
    case JobKind::install: return QStringLiteral("install");
    case JobKind::reinstall: return QStringLiteral("reinstall");
    case JobKind::uninstall: return QStringLiteral("uninstall");
    }
    return {};
}

// A speed of zero or less falls back to 1.0, which keeps the division in scaled() valid.
InstallJobs::InstallJobs(SimDevice *device, double speed, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_speed(speed > 0 ? speed : 1.0)
{
}

InstallJobs::~InstallJobs() = default;

// A higher speed shortens the steps: 2000 ms at speed 4 become 500 ms. The result is at least 1
// ms, even where rounding gives 0.
int InstallJobs::scaled(int durationMs) const
{
    return qMax(1, int(std::lround(durationMs / m_speed)));
}

// The first match decides: a flow set in the scenario's behaviour, then the App Store types, OS
// updates, profiles by type, profiles by their listing in the scenario, and package for the rest.
// The fileset must exist, since record is used unchecked; plan() makes sure of that before
// calling.
QString InstallJobs::flowOf(std::int64_t revisionId) const
{
    const KioskFileset *record = m_device->fileset(revisionId);
    const SimBehaviour *behaviour = m_device->behaviour(revisionId);
    if (behaviour && !behaviour->flow.isEmpty())
        return behaviour->flow;
    const std::optional<KioskInfoFilesetType> type = record->kioskInfo.filesetType;
    if (isAppStoreType(type))
        return QStringLiteral("appStore");
    if (type == KioskInfoFilesetType::osUpdate || record->update.value_or(false))
        return QStringLiteral("osUpdate");
    if (type == KioskInfoFilesetType::profile)
        return QStringLiteral("profile");
    for (const ModelProfile &profile : m_device->scenario().profiles) {
        if (profile.fsId == revisionId)
            return QStringLiteral("profile");
    }
    return QStringLiteral("package");
}

// Builds the steps without changing anything on the device; an unknown fileset gives an empty
// list. At speed 1 a package takes 1000 + 4 * 500 + 1500 = 4500 ms to its final status, a profile
// 1000 + 1000 = 2000 ms. The final step has duration 0 because entering it ends the job.
QList<JobStep> InstallJobs::plan(JobKind kind, std::int64_t revisionId) const
{
    const KioskFileset *record = m_device->fileset(revisionId);
    if (!record)
        return {};
    const SimBehaviour *behaviour = m_device->behaviour(revisionId);
    const QString title = m_device->title(revisionId);
    QList<JobStep> steps;

    if (kind == JobKind::uninstall) {
        if (record->uninstallability != KioskFilesetInstallability::uninstallable) {
            // The daemon refuses: it reports a failure, then the fileset as it still is.
            steps.append(step(S::uninstalling, 500));
            JobStep refused = step(S::installFailed, 2000);
            refused.errorMessage = record->uninstallability == KioskFilesetInstallability::dependentIsInstalled
                ? QStringLiteral("%1 cannot be uninstalled while a fileset that depends on it is installed").arg(title)
                : QStringLiteral("%1 cannot be uninstalled from this device").arg(title);
            steps.append(refused);
            // The status is read now, while planning, before the job's first step overwrites it
            // with uninstalling. That is how the fileset gets its old status back after the
            // refusal.
            steps.append(step(record->status, 0));
        } else {
            steps.append(step(S::uninstalling, 2000));
            steps.append(step(S::notInstalled, 0));
        }
        return steps;
    }

    const QString flow = flowOf(revisionId);
    const std::optional<KioskFilesetStatus> outcome = behaviour ? behaviour->outcome : std::nullopt;
    const bool fails = outcome && !isSuccess(*outcome);
    // A configured outcome wins, even a successful one that is unusual for the flow. Without one
    // the flow decides between appStoreInstalled and installed.
    JobStep final = step(outcome.value_or(flow == u"appStore" ? S::appStoreInstalled : S::installed), 0);
    // The scenario's own message comes first. Otherwise only installFailed gets a made-up text,
    // and other failing statuses are reported without a message.
    if (fails) {
        final.errorMessage = behaviour && !behaviour->errorMessage.isEmpty()
            ? behaviour->errorMessage
            : (*outcome == S::installFailed ? QStringLiteral("The installation of %1 failed").arg(title)
                                            : std::optional<QString>());
    }

    JobStep first = step(kind == JobKind::reinstall ? S::reinstall : S::waitingForInstallation, 1000);
    // The opening step also serves as the place to wait, so nothing is downloaded before the
    // dependencies are in.
    first.waitsForDependencies = !record->dependencies.isEmpty();
    steps.append(first);

    if (flow == u"appStore") {
        // An App Store failure follows straight after the waiting step, while the other flows run
        // through all their steps and fail at the end.
        if (fails) {
            steps.append(final);
            return steps;
        }
        // An app that does not say whether it is licensed through VPP is treated as if it were,
        // and so needs a second request.
        const bool vpp = record->isVpp.value_or(true);
        if (vpp) {
            JobStep licensed = step(S::appStoreLicenseAssociated, 0);
            // The job rests here with no timer running. A further install or reinstall request for
            // the same fileset, handled in request(), moves it on.
            licensed.waitsForRequest = true;
            steps.append(licensed);
            steps.append(step(S::appStoreInstalling, 2000));
        } else {
            steps.append(step(S::appStoreNoLicenseNeeded, 800));
            steps.append(step(S::appStoreInstalling, 1500));
        }
    } else if (flow == u"profile") {
        steps.append(step(S::installing, 1000));
    } else {
        if (flow == u"osUpdate")
            steps.append(step(S::mdmOsUpdatePreparing, 1500));
        appendDownload(steps);
        steps.append(step(S::installing, flow == u"osUpdate" ? 2000 : 1500));
    }
    steps.append(final);
    return steps;
}

// Returns a line of text saying what was done, also when the request is ignored. A fileset has at
// most one job, so a request during a running one starts nothing: it either releases a step that
// waits for it or is turned down. An uninstall request never releases such a step.
QString InstallJobs::request(JobKind kind, std::int64_t revisionId)
{
    const KioskFileset *record = m_device->fileset(revisionId);
    if (!record)
        return QStringLiteral("no fileset with revision id %1; ignored").arg(revisionId);
    const auto running = m_jobs.find(revisionId);
    if (running != m_jobs.end()) {
        const JobStep &current = running->steps[running->index];
        if (current.waitsForRequest && kind != JobKind::uninstall) {
            advance(revisionId);
            return QStringLiteral("licence associated, installing %1").arg(m_device->title(revisionId));
        }
        return QStringLiteral("%1 is already being worked on; %2 request ignored")
            .arg(m_device->title(revisionId), jobKindName(kind));
    }
    start(revisionId, kind, plan(kind, revisionId));
    return QStringLiteral("%1 of %2 started").arg(jobKindName(kind), m_device->title(revisionId));
}

void InstallJobs::startAutoJobs()
{
    for (const std::int64_t id : m_device->revisionIds()) {
        const SimBehaviour *behaviour = m_device->behaviour(id);
        // The job may already exist here although the list names each fileset once, because an
        // earlier one in this loop can have started it as its dependency.
        if (!behaviour || !behaviour->autoStart || m_jobs.contains(id))
            continue;
        // Pick the installation up where the scenario says it stands.
        const KioskFileset *record = m_device->fileset(id);
        const QList<JobStep> steps = plan(JobKind::install, id);
        qsizetype first = 0;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // A step matches when its status is the recorded one and it is not behind the recorded
            // progress. For downloading at 0.6, the steps at 0.0, 0.25 and 0.5 are passed over and
            // the one at 0.75 is taken. A step without progress counts as 1.0. If nothing matches,
            // the job begins at its first step.
            if (steps[i].status == record->status
                && steps[i].progress.value_or(1.0) >= record->progress.value_or(0.0)) {
                first = i;
                break;
            }
        }
        simLog(QStringLiteral("continuing the installation of %1").arg(m_device->title(id)));
        start(id, JobKind::install, steps, first);
    }
}

// Callers check first that the fileset has no job yet. The timer callback holds the id and not a
// reference to the job, so it looks the job up afresh each time.
void InstallJobs::start(std::int64_t revisionId, JobKind kind, QList<JobStep> steps, qsizetype firstStep)
{
    if (steps.isEmpty())
        return;
    Job job;
    job.kind = kind;
    job.steps = std::move(steps);
    job.index = firstStep;
    job.timer = new QTimer(this);
    job.timer->setSingleShot(true);
    connect(job.timer, &QTimer::timeout, this, [this, revisionId] { advance(revisionId); });
    // The job must be stored before its first step is entered: enterStep finds it by id, and a
    // dependency that in turn depends on this fileset must see it as running, or the two would
    // start each other endlessly.
    m_jobs.insert(revisionId, job);
    enterStep(revisionId);
}

void InstallJobs::enterStep(std::int64_t revisionId)
{
    auto it = m_jobs.find(revisionId);
    if (it == m_jobs.end())
        return;
    // A copy, because the job is erased or the table changed below while the step is still needed.
    const JobStep current = it->steps[it->index];
    const bool last = it->index == it->steps.size() - 1;
    simLog(QStringLiteral("fileset %1 (%2): %3%4")
               .arg(revisionId)
               .arg(m_device->title(revisionId), filesetStatusToString(current.status),
                    current.progress ? QStringLiteral(" %1%").arg(int(*current.progress * 100)) : QString()));

    if (last) {
        QTimer *timer = it->timer;
        const JobKind kind = it->kind;
        // The job leaves the table before anything is reported. The checks below take a fileset
        // that is not installed and has no job as failed; were it still listed, they would go on
        // waiting.
        m_jobs.erase(it);
        // This can run inside the timer's own timeout signal, so the timer must not be deleted on
        // the spot.
        timer->deleteLater();
        m_device->setStatus(revisionId, current.status, current.progress, current.errorMessage);
        // A refused uninstall ends with the old status, often installed, and must not be noted as
        // a new installation.
        if (isSuccess(current.status) && kind != JobKind::uninstall)
            m_device->noteInstalled(revisionId);
        updateActivity();
        Q_EMIT jobFinished(revisionId, current.status);
        // Installations waiting for this one may go on (or fail with it).
        const QList<std::int64_t> waiting = m_jobs.keys();
        // The loop runs over a copy of the ids, since a check can end further jobs and change
        // m_jobs. Ids that are gone by then are ignored by checkDependencies.
        for (const std::int64_t other : waiting)
            checkDependencies(other);
        return;
    }

    m_device->setStatus(revisionId, current.status, current.progress, current.errorMessage);
    updateActivity(revisionId);
    if (current.waitsForRequest)
        return;
    if (current.waitsForDependencies) {
        const KioskFileset *record = m_device->fileset(revisionId);
        for (const KioskFilesetDependency &dependency : record->dependencies) {
            // Dependencies run alongside each other, each with a job of its own, and bring in
            // their own dependencies the same way. One the device does not know is passed over
            // here and fails the job in checkDependencies.
            if (m_device->fileset(dependency.filesetRevisionId) && !m_device->isInstalled(dependency.filesetRevisionId)
                && !m_jobs.contains(dependency.filesetRevisionId)) {
                simLog(QStringLiteral("installing dependency %1 first").arg(m_device->title(dependency.filesetRevisionId)));
                start(dependency.filesetRevisionId, JobKind::install, plan(JobKind::install, dependency.filesetRevisionId));
            }
        }
        // The dependency check runs when this step's own time is up, and after every
        // finished job while it waits.
    }
    // Starting dependencies inserts into m_jobs, so the earlier iterator is no longer relied on.
    it = m_jobs.find(revisionId);
    if (it != m_jobs.end())
        it->timer->start(scaled(current.durationMs));
}

void InstallJobs::advance(std::int64_t revisionId)
{
    auto it = m_jobs.find(revisionId);
    if (it == m_jobs.end())
        return;
    const JobStep &current = it->steps[it->index];
    // A step with dependencies is not left by time alone; checkDependencies decides whether the
    // job goes on, waits or fails.
    if (current.waitsForDependencies) {
        checkDependencies(revisionId);
        return;
    }
    ++it->index;
    enterStep(revisionId);
}

void InstallJobs::checkDependencies(std::int64_t revisionId)
{
    auto it = m_jobs.find(revisionId);
    // Called for every remaining job when one finishes, so most of the filtering happens here. A
    // running timer means the step's own time is not yet up; the single-shot timer is already
    // inactive when its timeout arrives through advance().
    if (it == m_jobs.end() || !it->steps[it->index].waitsForDependencies || it->timer->isActive())
        return;
    const KioskFileset *record = m_device->fileset(revisionId);
    for (const KioskFilesetDependency &dependency : record->dependencies) {
        const KioskFileset *needed = m_device->fileset(dependency.filesetRevisionId);
        QString failure;
        if (!needed)
            failure = QStringLiteral("dependency %1 is not available for this device").arg(dependency.filesetRevisionId);
        else if (!m_device->isInstalled(dependency.filesetRevisionId) && !m_jobs.contains(dependency.filesetRevisionId))
            failure = QStringLiteral("dependency %1 could not be installed").arg(m_device->title(dependency.filesetRevisionId));
        if (!failure.isEmpty()) {
            JobStep failed = step(S::installFailed, 0);
            failed.errorMessage = failure;
            // The remaining steps are replaced by a single failure, which enterStep then treats as
            // the last one. The job ends in the normal way, and jobs that depend on this fileset
            // fail in turn.
            it->steps = {failed};
            it->index = 0;
            enterStep(revisionId);
            return;
        }
        // Returning leaves the timer stopped, so from here on only another job's end brings this
        // one forward. A dependency that waits for a licence request holds up this job as well.
        if (!m_device->isInstalled(dependency.filesetRevisionId))
            return; // still installing; checked again when it finishes
    }
    it->steps[it->index].waitsForDependencies = false;
    ++it->index;
    enterStep(revisionId);
}

// The device shows one activity at a time: the job named by latest if it is still running,
// otherwise the first one in m_jobs. With no jobs left it goes back to Idle without progress.
void InstallJobs::updateActivity(std::int64_t latest)
{
    if (m_jobs.isEmpty()) {
        m_device->setActivity(QStringLiteral("Idle"), std::nullopt);
        return;
    }
    const std::int64_t id = m_jobs.contains(latest) ? latest : m_jobs.constBegin().key();
    const Job &job = m_jobs[id];
    const QString verb = job.kind == JobKind::uninstall ? QStringLiteral("Uninstalling") : QStringLiteral("Installing");
    m_device->setActivity(verb + u' ' + m_device->title(id), job.steps[job.index].progress);
}

} // namespace kiosk::sim
