// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_information/desktop_information_sections.h"

#include "l10n/translate_texts.h"

#include <QLocale>

namespace kiosk {

namespace {

// Whole minutes, rounded down (also below zero, where integer division would round up).
qint64 wholeMinutes(qint64 seconds)
{
    // Division truncates toward zero: -90 s gives -1 with remainder -30, which the next line
    // lowers to -2. 90 s gives 1, and -120 s, with no remainder, stays -2.
    const qint64 minutes = seconds / 60;
    return (seconds % 60 != 0 && seconds < 0) ? minutes - 1 : minutes;
}

} // namespace

InformationEntries getDeviceSectionData(const std::optional<DesktopInformationModel> &information,
                                        const TranslateTexts &texts)
{
    if (!information)
        return {};
    const DesktopInformationModel &info = *information;
    // An archived client shows a text in place of its model number. An interval of 150 s reads "2
    // min", one of 45 s "0 min".
    return {
        {QStringLiteral("device_name"), info.clientName},
        {QStringLiteral("address"), info.address},
        {QStringLiteral("version"), info.version},
        {QStringLiteral("platform"), info.platform},
        {QStringLiteral("model_version"), info.isArchived ? texts.clientArchived() : QString::number(info.modelNumber)},
        {QStringLiteral("tickle_interval"), QString::number(info.tickleInterval) + QStringLiteral(" s")},
        {QStringLiteral("file_check_interval"), QString::number(wholeMinutes(info.fileCheckInterval)) + QStringLiteral(" min")},
    };
}

InformationEntries getServerSectionData(const std::optional<DesktopInformationModel> &information,
                                        ConnectionStatus connectionStatus, const TranslateTexts &texts)
{
    if (!information)
        return {};
    const DesktopInformationModel &info = *information;
    const bool connected = connectionStatus == ConnectionStatus::connected;
    // Only the status and server_connection rows depend on the link; server and last_connected
    // still come from the record while it is down.
    return {
        {QStringLiteral("tessaro_server"), info.server},
        {QStringLiteral("ssl"), texts.sslEnabled()},
        {QStringLiteral("status"), connected ? info.currentStatus : texts.notConnectedText()},
        {QStringLiteral("server_connection"), connected ? getServerConnection(info, texts) : texts.notConnectedText()},
        {QStringLiteral("last_connected"), info.lastConnected ? formatLastConnected(*info.lastConnected) : QString()},
    };
}

QString getServerConnection(const DesktopInformationModel &information, const TranslateTexts &texts)
{
    if (!information.connectedToServer)
        return texts.notConnectedText();
    return information.updatesFound ? texts.connectedUpdatesFound() : texts.connectedNoUpdates();
}

// Keys are matched literally against those the section functions write, so a key renamed there
// must be renamed here too, or its row shows the raw key.
QString getInformationLabel(const QString &key, const TranslateTexts &texts)
{
    if (key == u"address")
        return texts.addressLabel();
    if (key == u"version")
        return texts.clientVersionLabel();
    if (key == u"platform")
        return texts.platformLabel();
    if (key == u"model_version")
        return texts.modelVersionLabel();
    if (key == u"tickle_interval")
        return texts.tickleIntervalLabel();
    if (key == u"file_check_interval")
        return texts.fileCheckIntervalLabel();
    if (key == u"tessaro_server")
        return texts.serverLabel();
    if (key == u"device_name")
        return texts.deviceNameLabel();
    if (key == u"ssl")
        return QStringLiteral("SSL");
    if (key == u"status")
        return texts.statusLabel();
    if (key == u"server_connection")
        return texts.serverConnectionLabel();
    if (key == u"last_connected")
        return texts.lastConnectedLabel();
    return key;
}

QString formatLastConnected(const QDateTime &moment)
{
    // Fixed instead of the default locale, so the app's language does not alter the month names;
    // static, so it is built once, on first use.
    static const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
    return unitedStates.toString(moment.toLocalTime(), QStringLiteral("MMM d, yyyy HH:mm:ss"));
}

QString companyNameLine(const InformationScreenModel &company)
{
    // Without this check an empty short name would leave " ()" behind the name.
    if (company.organizationShortName.isEmpty())
        return company.organizationName;
    return company.organizationName + QStringLiteral(" (") + company.organizationShortName + u')';
}

QStringList boosterLines(const QStringList &boosters)
{
    QStringList lines;
    lines.reserve(boosters.size());
    for (qsizetype i = 0; i < boosters.size(); ++i)
        lines.append(QString::number(i + 1) + QStringLiteral(". ") + boosters.at(i));
    return lines;
}

} // namespace kiosk
