// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/diagnostics_content.h"

#include "api/desktop/wire/tessd_protocol_types.h"
#include "api/state_records.h"
#include "services/app_configuration/desktop/plist_parsing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <map>

namespace kiosk {

namespace {

const QString mask = QString::fromLatin1(maskedSecretText.data(), qsizetype(maskedSecretText.size()));

// The statuses a request ends in when it failed (the ones the kiosk reports as failures).
bool isFailure(KioskFilesetStatus status)
{
    switch (status) {
    case KioskFilesetStatus::installFailed:
    case KioskFilesetStatus::appStoreVppUserNotAssociated:
    case KioskFilesetStatus::appStoreFatalError:
    case KioskFilesetStatus::appStoreNotEnoughLicenses:
    case KioskFilesetStatus::appStoreNoVppUser:
    case KioskFilesetStatus::appStoreVppUserRetired:
    case KioskFilesetStatus::appStoreNoVppToken:
    case KioskFilesetStatus::appStoreAssetNotDeviceAssignable:
    case KioskFilesetStatus::mdmEnrollmentMissing:
        return true;
    default:
        return false;
    }
}

QString typeOf(const KioskFileset &fileset)
{
    if (fileset.update.value_or(false))
        return QStringLiteral("update");
    if (fileset.isVpp.value_or(false))
        return QStringLiteral("vpp");
    if (fileset.package.value_or(false))
        return QStringLiteral("package");
    return QStringLiteral("other");
}

} // namespace

bool isSecretKey(const QString &key)
{
    const QString lower = key.toLower();
    for (const char *word : {"secret", "password", "passwd", "passphrase", "token", "private", "certificate", "credential"}) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    // "key" as a word of its own or the last part of a camel-case name.
    return lower == u"key" || key.endsWith(u"Key") || key.endsWith(u"_key") || key.endsWith(u"-key")
        || lower.endsWith(u"cert");
}

bool looksLikeSecretText(const QString &text)
{
    return text.contains(u"-----BEGIN");
}

QJsonObject maskedDaemonConfiguration(const QByteArray &fileBytes)
{
    QString error;
    PlistPtr root = fileBytes.startsWith("bplist") ? parseBinaryPlist(fileBytes, &error) : parseXmlPlist(fileBytes, &error);
    std::optional<ConfigValueMap> map = root ? plistDictionaryToMap(root.get()) : std::nullopt;
    if (!map)
        return {{QStringLiteral("unreadable"), error.isEmpty() ? QStringLiteral("not a dictionary") : error}};
    QJsonObject out;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        const ConfigValue &value = it.value();
        if (isSecretKey(it.key()) || (value.kind == ConfigValue::Kind::Text && looksLikeSecretText(value.text)))
            out.insert(it.key(), mask);
        else if (value.kind == ConfigValue::Kind::Text)
            out.insert(it.key(), value.text);
        else if (value.kind == ConfigValue::Kind::Integer)
            out.insert(it.key(), QString::number(value.integer));
        else
            out.insert(it.key(), QStringLiteral("(not shown: not a text or an integer)"));
    }
    return out;
}

QJsonValue maskedJson(const QJsonValue &value, const QString &key)
{
    if (!key.isEmpty() && isSecretKey(key) && !value.isNull())
        return mask;
    if (value.isString())
        return looksLikeSecretText(value.toString()) ? QJsonValue(mask) : value;
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(maskedJson(item));
        return out;
    }
    if (value.isObject()) {
        QJsonObject in = value.toObject();
        QJsonObject out;
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), maskedJson(it.value(), it.key()));
        return out;
    }
    return value;
}

QJsonObject maskedBrandingSettings(const QByteArray &fileBytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fileBytes, &error);
    if (document.isNull())
        return {{QStringLiteral("unreadable"), error.errorString()}};
    if (!document.isObject())
        return {{QStringLiteral("unreadable"), QStringLiteral("not a JSON object")}};
    return maskedJson(document.object()).toObject();
}

QJsonObject controllerStateSummary(const ControllerState &state)
{
    std::map<QString, int> byType;
    std::map<QString, int> byStatus;
    QJsonArray failed;
    for (const KioskFileset &fileset : state.fileset) {
        ++byType[typeOf(fileset)];
        const QString status = QString::fromLatin1(wireText(fileset.status).data(), qsizetype(wireText(fileset.status).size()));
        ++byStatus[status];
        if (isFailure(fileset.status)) {
            QJsonObject entry{{QStringLiteral("filesetId"), QString::number(fileset.filesetId)},
                              {QStringLiteral("filesetRevisionId"), QString::number(fileset.filesetRevisionId)},
                              {QStringLiteral("status"), status}};
            if (fileset.errorMessage)
                entry.insert(QStringLiteral("errorMessage"), *fileset.errorMessage);
            failed.append(entry);
        }
    }
    const auto counts = [](const std::map<QString, int> &map) {
        QJsonObject out;
        for (const auto &[name, count] : map)
            out.insert(name, count);
        return out;
    };
    const auto flag = [](const std::optional<bool> &value) {
        return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
    };
    QJsonObject summary{{QStringLiteral("filesets"), qint64(state.fileset.size())},
                        {QStringLiteral("filesetsByType"), counts(byType)},
                        {QStringLiteral("filesetsByStatus"), counts(byStatus)},
                        {QStringLiteral("filesetsInError"), failed},
                        {QStringLiteral("categories"),
                         state.categoryResponse ? qint64(state.categoryResponse->categories.size()) : qint64(0)},
                        {QStringLiteral("profiles"), qint64(state.profiles.size())},
                        {QStringLiteral("connected"), flag(state.connected)},
                        {QStringLiteral("enrolled"), flag(state.enrolled)},
                        {QStringLiteral("lockedStatus"), flag(state.lockedStatus)},
                        {QStringLiteral("deviceId"), state.deviceId ? QJsonValue(*state.deviceId) : QJsonValue()}};
    if (state.trackingState)
        summary.insert(QStringLiteral("trackingState"), int(*state.trackingState));
    return summary;
}

} // namespace kiosk
