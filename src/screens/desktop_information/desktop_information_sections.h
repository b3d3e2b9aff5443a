// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/server_update.h"
#include "data/information_screen_model.h"
#include "models/desktop_information_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kiosk {

class TranslateTexts;

// One row of an information table: a fixed key (its label comes from getInformationLabel)
// and the text shown beside it.
struct InformationEntry {
    QString key;
    QString value;

    friend bool operator==(const InformationEntry &, const InformationEntry &) = default;
};

using InformationEntries = QList<InformationEntry>;

// The device table, in display order: name, address, client version, platform, model
// version ("Client is archived." for an archived client), tickle interval in seconds and
// file check interval in whole minutes. No rows while nothing has been loaded.
InformationEntries getDeviceSectionData(const std::optional<DesktopInformationModel> &information,
                                        const TranslateTexts &texts);

// The server table, in display order: server, SSL, status, server connection and the last
// successful connection (empty when there was none). While the links are not both up, the
// status and server-connection rows read "Not connected" whatever the record says, since
// the record may be the one kept from before the link went down.
InformationEntries getServerSectionData(const std::optional<DesktopInformationModel> &information,
                                        ConnectionStatus connectionStatus, const TranslateTexts &texts);

// The daemon's own link to its server, as the record tells it.
QString getServerConnection(const DesktopInformationModel &information, const TranslateTexts &texts);

// The label of a table key; a key without a label of its own is its own label.
QString getInformationLabel(const QString &key, const TranslateTexts &texts);

// A moment in local time, as "Mar 5, 2024 14:03:07" in every language (United States
// English month names, 24-hour clock).
QString formatLastConnected(const QDateTime &moment);

// "Name (Short)" when the short name is known, else the name alone.
QString companyNameLine(const InformationScreenModel &company);

// "1. booster:port", "2. ..." in the order given.
QStringList boosterLines(const QStringList &boosters);

} // namespace kiosk
