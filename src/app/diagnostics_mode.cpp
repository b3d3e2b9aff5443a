// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/diagnostics_mode.h"

#include "api/server_api.h"
#include "api/state_records.h"
#include "app/diagnostics_content.h"
#include "data/ui_settings_file.h"
#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"
#include "services/package_info_plus_service.h"
#include "utils/async/within_limit.h"
#include "utils/logging.h"
#include "utils/target_platform.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace kiosk {

namespace {

QByteArray pretty(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QJsonObject platformFacts()
{
    QJsonObject facts{{QStringLiteral("product"), QSysInfo::prettyProductName()},
                      {QStringLiteral("kernel"), QString(QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion())},
                      {QStringLiteral("architecture"), QSysInfo::currentCpuArchitecture()},
                      {QStringLiteral("host"), QSysInfo::machineHostName()},
                      {QStringLiteral("qtVersion"), QString::fromLatin1(qVersion())},
                      {QStringLiteral("targetPlatform"), targetPlatformName(decideTargetPlatform())}};
    // Which display the session offers; the values of the toolkit's own switches.
    for (const char *name : {"XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM",
                             "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QT_IM_MODULE", "LANG", "LC_ALL"}) {
        facts.insert(QString::fromLatin1(name),
                     qEnvironmentVariableIsSet(name) ? QJsonValue(qEnvironmentVariable(name)) : QJsonValue());
    }
    return facts;
}

QByteArray fileOrNote(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

} // namespace

QString defaultDiagnosticsFileName()
{
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_"));
    if (host.isEmpty())
        host = QStringLiteral("host");
    return QStringLiteral("tessaro-kiosk-diagnostics-%1-%2.tar.gz")
        .arg(host, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

QCoro::Task<int> runDiagnosticsMode(ServerApi &api, QString outputPath, LogWriter &log, std::chrono::milliseconds limit)
{
    const QPointer<ServerApi> apiGuard(&api);
    if (outputPath.isEmpty())
        outputPath = QDir::current().filePath(defaultDiagnosticsFileName());
    outputPath = QFileInfo(outputPath).absoluteFilePath();

    QJsonObject about{{QStringLiteral("program"), QStringLiteral("tessaro-kiosk")},
                      {QStringLiteral("version"), PackageInfoPlusService::builtVersion()},
                      {QStringLiteral("build"), QString::fromLatin1(PackageInfoPlusService::buildNumber)},
                      {QStringLiteral("collected"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
                      {QStringLiteral("platform"), platformFacts()}};

    // The daemon, when one answers in time.
    QString connectError;
    const std::optional<bool> connected = co_await withinLimit(
        [](ServerApi &link) -> QCoro::Task<bool> {
            co_await link.waitForTessdConnection();
            co_return true;
        }(api),
        limit, &connectError);
    if (!apiGuard)
        co_return 1;
    QJsonObject daemon{{QStringLiteral("connectionStatus"), printable(api.connectionStatus())},
                       {QStringLiteral("socketConnected"), api.socketConnected()}};
    QByteArray stateSummary;
    if (connected) {
        QString versionError;
        const std::optional<DesktopInformationModel> information =
            co_await withinLimit(api.getDesktopGeneralInformation(api.newCancelToken()), limit, &versionError);
        if (!apiGuard)
            co_return 1;
        if (information) {
            daemon.insert(QStringLiteral("version"), information->version);
            daemon.insert(QStringLiteral("clientName"), information->clientName);
            daemon.insert(QStringLiteral("currentStatus"), information->currentStatus);
        } else {
            daemon.insert(QStringLiteral("version"), QJsonValue());
            daemon.insert(QStringLiteral("versionUnavailable"), versionError);
        }
        if (api.controllerState())
            stateSummary = pretty(controllerStateSummary(*api.controllerState()));
    } else {
        daemon.insert(QStringLiteral("running"), false);
        daemon.insert(QStringLiteral("note"), QString(u"no daemon answered: " + connectError));
    }
    if (stateSummary.isEmpty())
        stateSummary = pretty({{QStringLiteral("note"), QStringLiteral("no controller state was received")}});
    about.insert(QStringLiteral("daemon"), daemon);

    // The files, in a folder of their own, then packed by tar (part of every Debian system).
    const QTemporaryDir staging;
    const QString folderName = QFileInfo(outputPath).fileName().remove(QRegularExpression(QStringLiteral("\\.tar\\.gz$|\\.tgz$")));
    const QDir folder(staging.filePath(folderName.isEmpty() ? QStringLiteral("diagnostics") : folderName));
    bool written = staging.isValid() && QDir().mkpath(folder.path());
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        written = written && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };

    const QString configPath = tessdConfigurationPath();
    bool exists = false;
    QByteArray bytes = fileOrNote(configPath, &exists);
    QJsonObject configuration{{QStringLiteral("path"), configPath}};
    configuration.insert(QStringLiteral("values"), exists ? QJsonValue(maskedDaemonConfiguration(bytes)) : QJsonValue());
    if (!exists)
        configuration.insert(QStringLiteral("note"), QStringLiteral("the file could not be read"));
    put(QStringLiteral("tessd-configuration.json"), pretty(configuration));

    const QString settingsPath = getUiSettingsFilePath();
    bytes = fileOrNote(settingsPath, &exists);
    QJsonObject settings{{QStringLiteral("path"), settingsPath}};
    settings.insert(QStringLiteral("values"), exists ? QJsonValue(maskedBrandingSettings(bytes)) : QJsonValue());
    if (!exists)
        settings.insert(QStringLiteral("note"), QStringLiteral("no branding file: the defaults apply"));
    settings.insert(QStringLiteral("logoImagePresent"), QFileInfo::exists(getLogoFilePath()));
    put(QStringLiteral("branding-settings.json"), pretty(settings));

    put(QStringLiteral("controller-state.json"), stateSummary);

    // The log files as they are (the log masks secrets itself).
    const QDir logDir(getLogPath());
    QJsonArray logs;
    for (const QString &name : logDir.entryList({QStringLiteral("kiosk.log"), QStringLiteral("kiosk.log.*")}, QDir::Files, QDir::Name)) {
        QFile file(logDir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        put(name, file.readAll());
        logs.append(name);
    }
    about.insert(QStringLiteral("logDirectory"), logDir.path());
    about.insert(QStringLiteral("logFiles"), logs);
    put(QStringLiteral("about.json"), pretty(about));

    if (written) {
        QProcess tar;
        tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), outputPath, QStringLiteral("-C"), staging.path(), folder.dirName()});
        written = tar.waitForFinished(60'000) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
        if (!written)
            log.e(u"Could not write the diagnostics archive: tar: " + QString::fromLocal8Bit(tar.readAllStandardError()).trimmed()
                  + tar.errorString());
    } else {
        log.e(QStringLiteral("Could not write the diagnostics archive: the staging directory is not writable"));
    }
    if (!written)
        co_return 1;
    log.i(u"Diagnostics written to " + outputPath);
    const QByteArray line = outputPath.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    co_return 0;
}

} // namespace kiosk
