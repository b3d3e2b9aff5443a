// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/store/tessd_desktop_information.h"

#include "utils/json_reader.h"

#include <simdjson.h>
#include <utility>

namespace kiosk {

namespace {

// A client status key that must be there with its kind: a missing key is as wrong as a
// key of another kind.
simdjson::dom::element required(const simdjson::dom::object &status, std::string_view key, const char *expected)
{
    simdjson::dom::element value;
    if (status.at_key(key).get(value) != simdjson::SUCCESS)
        throw JsonTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())), QString::fromLatin1(expected),
                            QStringLiteral("nothing"));
    return value;
}

QString requiredText(const simdjson::dom::object &status, std::string_view key)
{
    return json::toString(required(status, key, "a text"), key);
}

bool requiredBool(const simdjson::dom::object &status, std::string_view key)
{
    return json::toBool(required(status, key, "a truth value"), key);
}

qint64 requiredInt(const simdjson::dom::object &status, std::string_view key)
{
    return json::toInt(required(status, key, "an integer"), key);
}

// Any JSON value as text: a text as itself, everything else in its JSON form.
QString anyAsText(const simdjson::dom::element &value)
{
    if (value.type() == simdjson::dom::element_type::STRING) {
        const std::string_view text = value.get_string().value_unsafe();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return QString::fromStdString(simdjson::minify(value));
}

} // namespace

QString clientStatusVersion(const simdjson::dom::object &status)
{
    const qint64 v = requiredInt(status, "versionNumber");
    // The lowest byte is not shown, and the top part is not masked.
    QString text = QString::number(v >> 24) + u'.' + QString::number((v >> 16) & 255) + u'.'
        + QString::number((v >> 8) & 255);
    if (const auto revision = json::field(status, "revision"))
        text += u" (Rev. " + anyAsText(*revision) + u')';
    return text;
}

std::optional<QDateTime> clientStatusLastConnected(const simdjson::dom::object &status)
{
    const std::optional<std::int64_t> seconds = json::optionalInt(status, "lastSuccessfulConnection");
    if (!seconds || *seconds == 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC).toLocalTime();
}

DesktopInformationModel desktopInformationFrom(const TessdAppConfiguration &configuration,
                                               const simdjson::dom::object &status, const QString &address)
{
    DesktopInformationModel information;
    for (const BoosterConfig &booster : configuration.boosters) {
        if (booster.isSet())
            information.boosters.append(booster.address + u':' + QString::number(booster.port));
    }
    information.server = configuration.server + u':' + QString::number(configuration.primaryPort);
    information.clientName = requiredText(status, "clientName");
    information.currentStatus = requiredText(status, "currentStatus");
    information.connectedToServer = requiredBool(status, "connectedToServer");
    information.updatesFound = requiredBool(status, "updatesFound");
    information.lastConnected = clientStatusLastConnected(status);
    information.address = address;
    information.version = clientStatusVersion(status);
    information.platform = requiredText(status, "platform");
    information.modelNumber = requiredInt(status, "modelNumber");
    information.isArchived = requiredBool(status, "isArchived");
    information.tickleInterval = configuration.tickleInterval;
    information.fileCheckInterval = configuration.fileCheckInterval;
    return information;
}

} // namespace kiosk
