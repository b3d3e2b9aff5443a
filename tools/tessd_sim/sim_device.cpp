// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sim_device.h"

#include <QRandomGenerator>
#include <QUuid>

namespace kiosk::sim {

namespace {

bool installedStatus(KioskFilesetStatus status)
{
    return status == KioskFilesetStatus::installed || status == KioskFilesetStatus::appStoreInstalled;
}

QString randomSecret()
{
    // A fresh value each run: the simulator has no secret worth keeping, and none is built in.
    QString secret;
    // Each number is padded to 16 hex digits, so the four together make 64 characters; without
    // padding, a number with leading zeros would shorten the text.
    for (int i = 0; i < 4; ++i)
        secret += QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    return secret;
}

} // namespace

// m_device is copied from m_scenario because the parameter has already been moved from. It is the
// copy that the setters change, while m_scenario.device keeps the starting values.
SimDevice::SimDevice(Scenario scenario, QObject *parent)
    : QObject(parent)
    , m_scenario(std::move(scenario))
    , m_device(m_scenario.device)
    , m_lastConnection(QDateTime::currentDateTimeUtc())
{
    for (const ScenarioFileset &entry : m_scenario.filesets) {
        const std::int64_t id = entry.record.filesetRevisionId;
        // If an id occurs twice, it keeps its first place in the order but takes the record and
        // behaviour of the last entry.
        if (!m_filesets.contains(id))
            m_order.append(id);
        m_filesets.insert(id, entry.record);
        m_behaviours.insert(id, entry.sim);
        // The original value is stored separately because refreshDependencies() overwrites the one
        // in the record and needs this one to restore it.
        m_baseUninstallability.insert(id, entry.record.uninstallability);
    }
    for (const ScenarioCategory &category : m_scenario.categories)
        m_categories.append(category.record);
    refreshDependencies();
}

void SimDevice::setIconBaseUrl(const QString &baseUrl)
{
    m_iconBaseUrl = baseUrl;
    m_servedIcons.clear();
    for (const ScenarioFileset &entry : m_scenario.filesets) {
        const QString name = QStringLiteral("fileset-%1.%2").arg(entry.record.filesetRevisionId).arg(entry.sim.icon.spec.format);
        if (entry.sim.icon.delivery != IconDelivery::none) {
            m_filesets[entry.record.filesetRevisionId].kioskInfo.iconData = iconData(entry.sim.icon, name);
            forgetJson(entry.record.filesetRevisionId);
        }
    }
    for (qsizetype i = 0; i < m_scenario.categories.size(); ++i) {
        const ScenarioCategory &category = m_scenario.categories[i];
        const QString name = QStringLiteral("category-%1.%2").arg(category.record.id).arg(category.icon.spec.format);
        if (category.icon.delivery != IconDelivery::none)
            m_categories[i].iconData = iconData(category.icon, name);
    }
}

QByteArray SimDevice::iconData(const SimIcon &icon, const QString &name)
{
    switch (icon.delivery) {
    case IconDelivery::none:
        return {};
    case IconDelivery::inlineData:
        return renderIcon(icon.spec).toBase64();
    case IconDelivery::url:
        // Registering the name is what lets iconFile() find it when the kiosk fetches the address.
        m_servedIcons.insert(name, icon);
        return (m_iconBaseUrl + QStringLiteral("/icons/") + name).toUtf8();
    case IconDelivery::brokenUrl:
        // This name is not registered, so iconFile() finds nothing and the request ends in a 404.
        return (m_iconBaseUrl + QStringLiteral("/icons/missing-") + name).toUtf8();
    }
    return {};
}

std::optional<ServedFile> SimDevice::iconFile(const QString &name) const
{
    const auto it = m_servedIcons.constFind(name);
    if (it == m_servedIcons.cend())
        return std::nullopt;
    // The image is drawn again from its spec for each request; only the spec is stored.
    return ServedFile{iconContentType(it->spec), renderIcon(it->spec)};
}

void SimDevice::setInventoryServer(const QString &host, int sslPort)
{
    DjangoServerData server;
    server.host = host;
    server.serverSslPort = sslPort;
    server.sharedSecret = randomSecret();
    server.enableServer = true;
    // A version 5 UUID is computed from its input, so the same device id gives the same UUID in
    // every run, unlike the secrets, which are new with each call.
    server.uuid = QUuid::createUuidV5(QUuid(), m_scenario.device.deviceId).toString(QUuid::WithoutBraces);
    server.machineId = m_scenario.device.deviceId;
    m_inventory = server;
    // Both servers share host, port and identity and differ in their secret and user data.
    DjangoServerData mdm = server;
    mdm.sharedSecret = randomSecret();
    mdm.userData = QStringLiteral("mdm");
    m_mdm = mdm;
    Q_EMIT changed();
}

const QHash<std::int64_t, QByteArray> &SimDevice::filesetJsonTexts() const
{
    if (m_filesetJson.size() != m_filesets.size()) {
        for (auto it = m_filesets.cbegin(); it != m_filesets.cend(); ++it) {
            if (!m_filesetJson.contains(it.key()))
                m_filesetJson.insert(it.key(), it->toJson());
        }
    }
    return m_filesetJson;
}

ControllerState SimDevice::controllerState() const
{
    ControllerState state = controllerStateWithoutFilesets();
    state.fileset.reserve(m_order.size());
    for (const std::int64_t id : m_order)
        state.fileset.append(m_filesets.value(id));
    return state;
}

ControllerState SimDevice::controllerStateWithoutFilesets() const
{
    ControllerState state;
    state.shouldReboot = m_shouldReboot;
    state.statusText = m_statusText;
    state.progress = m_progress;
    state.message = m_device.connected ? QStringLiteral("Connected to the management server")
                                       : QStringLiteral("No connection to the management server");
    state.messageDetail = m_device.enrolled ? QStringLiteral("Enrolled as %1").arg(m_device.deviceId)
                                            : QStringLiteral("Not enrolled");
    state.categoryResponse = KioskCategoryResponse{m_categories};
    state.itunesVppUrl = m_device.itunesVppUrl;
    state.allowUserDataCollection = m_device.allowUserDataCollection;
    state.profiles = m_scenario.profiles;
    state.connected = m_device.connected;
    state.inventorySettings = m_inventory;
    state.mdmSettings = m_mdm;
    state.vppOrganizationName = m_device.vppOrganizationName;
    state.ignoreProfilesInfo = m_device.ignoreProfilesInfo;
    state.lockedStatus = m_device.lockedStatus;
    state.enrolled = m_device.enrolled;
    state.softRebootDeadline = m_softRebootDeadline;
    state.deviceId = m_device.deviceId;
    state.trackingState = m_device.trackingState;
    return state;
}

void SimDevice::setConnected(bool connected)
{
    if (m_device.connected == connected)
        return;
    m_device.connected = connected;
    // The time is set on connecting and not on losing the connection, so while offline it still
    // shows the last contact.
    if (connected)
        m_lastConnection = QDateTime::currentDateTimeUtc();
    Q_EMIT changed();
}

void SimDevice::noteVerified()
{
    // Verification needs the server, so nothing is recorded while offline. The times are not part
    // of the controller state, which is why no changed() follows.
    if (!m_device.connected)
        return;
    m_lastVerified = QDateTime::currentDateTimeUtc();
    m_lastConnection = m_lastVerified;
}

void SimDevice::setEnrolled(bool enrolled)
{
    if (m_device.enrolled == enrolled)
        return;
    m_device.enrolled = enrolled;
    Q_EMIT changed();
}

void SimDevice::setLocked(bool locked)
{
    if (m_device.lockedStatus == locked)
        return;
    m_device.lockedStatus = locked;
    Q_EMIT changed();
}

void SimDevice::setMissing(bool missing)
{
    const TrackingState wanted = missing ? TrackingState::missing : TrackingState::tracked;
    // A tracking state that is not set equals neither value, so the first call sets it in either
    // direction.
    if (m_device.trackingState == wanted)
        return;
    m_device.trackingState = wanted;
    Q_EMIT changed();
}

// Points at the stored record, not at a copy: after setStatus() it shows the new status. Null
// means the id is unknown.
const KioskFileset *SimDevice::fileset(std::int64_t revisionId) const
{
    const auto it = m_filesets.constFind(revisionId);
    return it == m_filesets.cend() ? nullptr : &*it;
}

const SimBehaviour *SimDevice::behaviour(std::int64_t revisionId) const
{
    const auto it = m_behaviours.constFind(revisionId);
    return it == m_behaviours.cend() ? nullptr : &*it;
}

QString SimDevice::title(std::int64_t revisionId) const
{
    const KioskFileset *record = fileset(revisionId);
    if (!record)
        return QStringLiteral("fileset %1").arg(revisionId);
    return record->kioskInfo.title.value_or(QStringLiteral("fileset %1").arg(revisionId));
}

bool SimDevice::isInstalled(std::int64_t revisionId) const
{
    const KioskFileset *record = fileset(revisionId);
    return record && installedStatus(record->status);
}

void SimDevice::setStatus(std::int64_t revisionId, KioskFilesetStatus status, std::optional<double> progress,
                          std::optional<QString> errorMessage)
{
    auto it = m_filesets.find(revisionId);
    if (it == m_filesets.end())
        return;
    it->status = status;
    it->progress = progress;
    it->errorMessage = errorMessage;
    it->statusTime = QDateTime::currentSecsSinceEpoch();
    forgetJson(revisionId);
    refreshDependencies();
    Q_EMIT changed();
}

void SimDevice::noteInstalled(std::int64_t revisionId)
{
    auto it = m_filesets.find(revisionId);
    if (it == m_filesets.end())
        return;
    it->downloadCount = it->downloadCount.value_or(0) + 1;
    forgetJson(revisionId);
    if (it->rebootMode == KioskFilesetRebootMode::soft || it->rebootMode == KioskFilesetRebootMode::hard) {
        m_shouldReboot = true;
        m_softRebootDeadline = QDateTime::currentSecsSinceEpoch() + 4 * 3600;
    }
    Q_EMIT changed();
}

void SimDevice::setActivity(const QString &statusText, std::optional<double> progress)
{
    if (m_statusText == statusText && m_progress == progress)
        return;
    m_statusText = statusText;
    m_progress = progress;
    Q_EMIT changed();
}

bool SimDevice::updatesFound() const
{
    for (const KioskFileset &record : m_filesets) {
        const bool isUpdate = record.update.value_or(false) || record.kioskInfo.filesetType == KioskInfoFilesetType::osUpdate;
        // An update counts until it is installed, so one that is still running or has failed is
        // included.
        if (isUpdate && !installedStatus(record.status))
            return true;
    }
    return false;
}

void SimDevice::refreshDependencies()
{
    // A fileset that an installed fileset depends on cannot be removed while that one stays.
    QSet<std::int64_t> neededByInstalled;
    for (const KioskFileset &record : m_filesets) {
        if (!installedStatus(record.status))
            continue;
        for (const KioskFilesetDependency &dependency : record.dependencies)
            neededByInstalled.insert(dependency.filesetRevisionId);
    }
    for (auto it = m_filesets.begin(); it != m_filesets.end(); ++it) {
        const bool needed = neededByInstalled.contains(it.key());
        const std::optional<KioskFilesetInstallability> base = m_baseUninstallability.value(it.key());
        const std::optional<KioskFilesetInstallability> uninstallability =
            needed && base == KioskFilesetInstallability::uninstallable
            ? std::optional(KioskFilesetInstallability::dependentIsInstalled)
            : base;
        if (it->dependentFilesetInstalled == needed && it->uninstallability == uninstallability)
            continue;
        it->dependentFilesetInstalled = needed;
        it->uninstallability = uninstallability;
        forgetJson(it.key());
    }
}

} // namespace kiosk::sim
