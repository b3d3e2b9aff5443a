// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/state_records.h"
#include "scenario.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace kiosk::sim {

struct ServedFile {
    QByteArray contentType;
    QByteArray body;
};

// The simulated device as the daemon knows it: its flags, its catalog with the live status
// of every fileset, and the daemon's link to the management server. Every change emits
// `changed`, from which the daemon sends a new controller state.
class SimDevice : public QObject {
    Q_OBJECT
public:
    explicit SimDevice(Scenario scenario, QObject *parent = nullptr);

    // Where the icons with a web address are served (e.g. "http://127.0.0.1:4711"); icons
    // are put into the records when this is set, so call it before the first state.
    void setIconBaseUrl(const QString &baseUrl);
    // The management server the kiosk is told about.
    void setInventoryServer(const QString &host, int sslPort);

    ControllerState controllerState() const;
    // The same without its filesets (see filesetJsonTexts and revisionIds for those).
    ControllerState controllerStateWithoutFilesets() const;
    // Each fileset's record as serialised JSON, by revision id. A daemon keeps its state
    // serialised: a text is made again only after its fileset changed, so that a state of a
    // large catalog goes out without writing every record again. The hash is implicitly
    // shared; a copy stays as it was when the device changes.
    const QHash<std::int64_t, QByteArray> &filesetJsonTexts() const;
    const Scenario &scenario() const { return m_scenario; }
    const QString &deviceId() const { return m_scenario.device.deviceId; }

    bool connected() const { return m_device.connected; }
    bool enrolled() const { return m_device.enrolled; }
    bool locked() const { return m_device.lockedStatus; }
    bool missing() const { return m_device.trackingState == TrackingState::missing; }
    QDateTime lastSuccessfulConnection() const { return m_lastConnection; }
    // A verify request reached the daemon: the device checks in with the server (when the
    // link is up), which the server's information then reports.
    void noteVerified();
    QDateTime lastVerified() const { return m_lastVerified; }
    void setConnected(bool connected);
    void setEnrolled(bool enrolled);
    void setLocked(bool locked);
    void setMissing(bool missing);

    // The catalog, in scenario order.
    QList<std::int64_t> revisionIds() const { return m_order; }
    const KioskFileset *fileset(std::int64_t revisionId) const;
    const SimBehaviour *behaviour(std::int64_t revisionId) const;
    QString title(std::int64_t revisionId) const;
    bool isInstalled(std::int64_t revisionId) const;
    // Sets a fileset's status (and progress and error message, cleared when not given).
    void setStatus(std::int64_t revisionId, KioskFilesetStatus status, std::optional<double> progress = {},
                   std::optional<QString> errorMessage = {});
    // Counts a finished installation and notes a restart it asks for.
    void noteInstalled(std::int64_t revisionId);

    // What the daemon is busy with, for the controller state and the client status.
    void setActivity(const QString &statusText, std::optional<double> progress);
    QString activity() const { return m_statusText; }
    bool updatesFound() const;

    // The icon served under /icons/<name>, if there is one.
    std::optional<ServedFile> iconFile(const QString &name) const;

Q_SIGNALS:
    void changed();

private:
    void refreshDependencies();
    // A record changed: its JSON text is made again when next asked for.
    void forgetJson(std::int64_t revisionId) { m_filesetJson.remove(revisionId); }
    QByteArray iconData(const SimIcon &icon, const QString &name);

    Scenario m_scenario;
    ScenarioDevice m_device;
    QHash<std::int64_t, KioskFileset> m_filesets;
    QHash<std::int64_t, SimBehaviour> m_behaviours;
    mutable QHash<std::int64_t, QByteArray> m_filesetJson;
    // Uninstallability as the scenario gives it, before dependents change it.
    QHash<std::int64_t, std::optional<KioskFilesetInstallability>> m_baseUninstallability;
    QList<std::int64_t> m_order;
    QList<KioskCategory> m_categories;
    QHash<QString, SimIcon> m_servedIcons;
    QString m_iconBaseUrl;
    std::optional<DjangoServerData> m_inventory;
    std::optional<DjangoServerData> m_mdm;
    QString m_statusText = QStringLiteral("Idle");
    std::optional<double> m_progress;
    bool m_shouldReboot = false;
    std::optional<std::int64_t> m_softRebootDeadline;
    QDateTime m_lastConnection;
    QDateTime m_lastVerified;
};

} // namespace kiosk::sim
