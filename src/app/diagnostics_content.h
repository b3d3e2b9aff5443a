// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace kiosk {

struct ControllerState;

// What the help desk's diagnostics archive says about the configuration and the catalog,
// with nothing in it that would let anyone act as the device: every shared secret, key,
// password, token and certificate is replaced by the log's mask ("********").

// Whether a configuration or settings key names a secret: a shared secret, password, token,
// private part, certificate or key ("sharedSecret", "privateKey", "apiKey"; not "kioskPort").
bool isSecretKey(const QString &key);
// Whether a text value is itself secret material (a PEM block of a key or certificate).
bool looksLikeSecretText(const QString &text);

// The daemon configuration file (binary or XML property list) as the kiosk reads it: its
// top-level keys with their texts and integers, masked as above; values of other kinds
// (dictionaries, data, dates) are named by kind only. A file that cannot be read gives the
// reason instead.
QJsonObject maskedDaemonConfiguration(const QByteArray &fileBytes);
// The branding file (JSON) with every secret value masked at any depth, or the reason it
// cannot be read.
QJsonObject maskedBrandingSettings(const QByteArray &fileBytes);
QJsonValue maskedJson(const QJsonValue &value, const QString &key = {});

// The last controller state without icons, descriptions or secrets: the number of filesets
// by type and by status, and the id, revision and status (and the daemon's error message)
// of each fileset whose last request failed; the device's flags.
QJsonObject controllerStateSummary(const ControllerState &state);

} // namespace kiosk
