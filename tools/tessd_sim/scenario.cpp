// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "scenario.h"

#include "utils/json_document.h"
#include "utils/json_reader.h"
#include "utils/json_writer.h"

#include <QFile>

namespace kiosk::sim {

namespace {

using json::element;
using json::object;

// Copies the value out as JSON text without spaces, so it stays usable after the parsed document
// is gone.
QByteArray compact(const element &value)
{
    const std::string text = simdjson::minify(value);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A scenario error that names where in the file it is.
struct ScenarioError {
    QString text;
};

// Leaves the reader at once. The text needs no position in a list, because forEachObject puts that
// in front.
[[noreturn]] void fail(const QString &text)
{
    throw ScenarioError{text};
}

// Every key is optional: an empty object gives an inline PNG of a blue circle. Unknown formats,
// colours and deliveries are refused, but the shape is not checked, and an unknown one is drawn as
// a circle.
SimIcon readIcon(const object &obj)
{
    SimIcon icon;
    icon.delivery = IconDelivery::inlineData;
    icon.spec.format = json::stringOr(obj, "format", QStringLiteral("png"));
    if (icon.spec.format != u"png" && icon.spec.format != u"svg")
        fail(QStringLiteral("icon format must be \"png\" or \"svg\", not \"%1\"").arg(icon.spec.format));
    const QString color = json::stringOr(obj, "color", QStringLiteral("#3d5afe"));
    // Qt accepts colour names such as "red" here as well as "#3d5afe".
    icon.spec.color = QColor::fromString(color);
    if (!icon.spec.color.isValid())
        fail(QStringLiteral("icon color \"%1\" is not a colour").arg(color));
    icon.spec.shape = json::stringOr(obj, "shape", QStringLiteral("circle"));
    icon.spec.label = json::stringOr(obj, "label");
    const QString delivery = json::stringOr(obj, "delivery", QStringLiteral("inline"));
    if (delivery == u"url")
        icon.delivery = IconDelivery::url;
    else if (delivery == u"broken-url")
        icon.delivery = IconDelivery::brokenUrl;
    else if (delivery != u"inline")
        fail(QStringLiteral("icon delivery must be inline, url or broken-url, not \"%1\"").arg(delivery));
    return icon;
}

// Without "sim" or its "icon" the result is a default SimIcon. That differs from an empty "icon"
// object, which passes through readIcon and is set to inline delivery.
SimIcon readSimIcon(const object &item)
{
    const std::optional<object> sim = json::optionalObject(item, "sim");
    if (!sim)
        return {};
    const std::optional<object> icon = json::optionalObject(*sim, "icon");
    return icon ? readIcon(*icon) : SimIcon{};
}

// Reads how the simulator treats a fileset from its "sim" object; without one, the defaults stay.
SimBehaviour readBehaviour(const object &item)
{
    SimBehaviour behaviour;
    behaviour.icon = readSimIcon(item);
    const std::optional<object> sim = json::optionalObject(item, "sim");
    if (!sim)
        return behaviour;
    behaviour.flow = json::stringOr(*sim, "flow");
    // A missing flow stays empty and is allowed; only a flow that is given must be one of the
    // four.
    if (!behaviour.flow.isEmpty() && behaviour.flow != u"package" && behaviour.flow != u"osUpdate"
        && behaviour.flow != u"profile" && behaviour.flow != u"appStore")
        fail(QStringLiteral("flow must be package, osUpdate, profile or appStore, not \"%1\"").arg(behaviour.flow));
    if (const std::optional<QString> outcome = json::optionalString(*sim, "outcome")) {
        const KioskFilesetStatus status = filesetStatusFromString(*outcome);
        // The invalid status also marks text that names no status, so the text is compared too.
        // "INVALID" is accepted as an outcome, while a misspelt status is an error.
        if (status == KioskFilesetStatus::invalid && *outcome != u"INVALID")
            fail(QStringLiteral("outcome \"%1\" is no fileset status").arg(*outcome));
        behaviour.outcome = status;
    }
    behaviour.errorMessage = json::stringOr(*sim, "errorMessage");
    behaviour.autoStart = json::boolOr(*sim, "autoStart", false);
    return behaviour;
}

// Calls f for each object in the list under key, in file order. A missing list counts as empty; an
// item that is not an object is an error, located like those thrown by f.
template<typename F>
void forEachObject(const object &root, std::string_view key, F &&f)
{
    const std::optional<json::array> list = json::optionalArray(root, key);
    if (!list)
        return;
    qsizetype index = 0;
    for (const element item : *list) {
        try {
            f(json::toObject(item, key));
        } catch (JsonTypeError &error) {
            // The path grows from the inside out, so the index goes in before the key.
            error.prependIndex(index);
            error.prependKey(key);
            throw;
        } catch (ScenarioError &error) {
            // The index counts from 0: a bad colour in the third fileset reads "filesets[2]: icon
            // color ...".
            error.text = QString::fromUtf8(key.data(), qsizetype(key.size())) + u'[' + QString::number(index)
                + QStringLiteral("]: ") + error.text;
            // The exception was caught by reference, so a bare throw passes on the same object
            // with its longer text.
            throw;
        }
        ++index;
    }
}

// Passing the current value as the fallback keeps the struct's default for an absent key, so a
// scenario names only what differs. The optional fields have no fallback: for them, absent remains
// distinct from false or an empty text.
void readDevice(const object &obj, ScenarioDevice &device)
{
    device.deviceId = json::stringOr(obj, "deviceId", device.deviceId);
    device.enrolled = json::boolOr(obj, "enrolled", device.enrolled);
    device.connected = json::boolOr(obj, "connected", device.connected);
    device.lockedStatus = json::boolOr(obj, "lockedStatus", device.lockedStatus);
    if (const std::optional<QString> tracking = json::optionalString(obj, "trackingState"))
        device.trackingState = trackingStateFromString(*tracking);
    device.vppOrganizationName = json::optionalString(obj, "vppOrganizationName");
    device.itunesVppUrl = json::optionalString(obj, "itunesVppUrl");
    device.allowUserDataCollection = json::optionalBool(obj, "allowUserDataCollection");
    device.ignoreProfilesInfo = json::optionalBool(obj, "ignoreProfilesInfo");
}

void readClientStatus(const object &obj, ScenarioClientStatus &status)
{
    status.clientName = json::stringOr(obj, "clientName", status.clientName);
    status.platform = json::stringOr(obj, "platform", status.platform);
    status.modelNumber = json::intOr(obj, "modelNumber", status.modelNumber);
    status.isArchived = json::boolOr(obj, "isArchived", status.isArchived);
    status.versionNumber = json::intOr(obj, "versionNumber", status.versionNumber);
    // The revision is kept as raw JSON whatever its type, without being checked.
    if (const std::optional<element> revision = json::field(obj, "revision"))
        status.revisionJson = compact(*revision);
}

void readConfig(const object &obj, Scenario &scenario)
{
    scenario.tickleInterval = int(json::intOr(obj, "tickleInterval", scenario.tickleInterval));
    scenario.fileCheckInterval = int(json::intOr(obj, "fileCheckInterval", scenario.fileCheckInterval));
    // The boosters are appended in file order. A missing address becomes an empty text and a
    // missing port 0.
    forEachObject(obj, "boosters", [&](const object &booster) {
        scenario.boosters.append({json::stringOr(booster, "address"), int(json::intOr(booster, "port", 0))});
    });
}

ScenarioNotification readNotification(const object &obj)
{
    ScenarioNotification notification;
    // A missing messageId is no error and becomes 0. A missing username is empty, which means
    // every user.
    notification.messageId = json::intOr(obj, "messageId", 0);
    notification.username = json::stringOr(obj, "username");
    notification.expiresInMinutes = json::optionalInt(obj, "expiresInMinutes");
    const std::optional<object> message = json::optionalObject(obj, "message");
    if (!message)
        fail(QStringLiteral("a notification needs a \"message\" object"));
    // The expiry stays as text and is not checked to be a date.
    notification.expiresAt = json::optionalString(*message, "expires_at");
    // Keep the message without its expiry; the expiry is written when the message is sent.
    JsonWriter writer;
    writer.beginObject();
    // Copies the members in their order, except for the expiry. With
    // {"title":"Hi","expires_at":"X"}, messageJson becomes {"title":"Hi"} and expiresAt "X". If
    // the key stayed in, the store would add a second expires_at to the same object.
    for (const auto member : *message) {
        if (member.key == "expires_at")
            continue;
        writer.key(member.key);
        const std::string value = simdjson::minify(member.value);
        writer.rawValue(value);
    }
    writer.endObject();
    const QByteArray text = writer.take();
    notification.messageJson = text;
    return notification;
}

// Reads the sections that are present and leaves the rest at their defaults. Keys not asked for
// here are ignored.
Scenario readScenario(const object &root)
{
    Scenario scenario;
    if (const std::optional<object> device = json::optionalObject(root, "device"))
        readDevice(*device, scenario.device);
    if (const std::optional<object> status = json::optionalObject(root, "clientStatus"))
        readClientStatus(*status, scenario.clientStatus);
    if (const std::optional<object> config = json::optionalObject(root, "config"))
        readConfig(*config, scenario);
    forEachObject(root, "categories", [&](const object &obj) {
        scenario.categories.append({KioskCategory::fromJson(obj), readSimIcon(obj)});
    });
    forEachObject(root, "filesets", [&](const object &obj) {
        // The same object is read twice: once for the fileset's own fields, once for the "sim"
        // part that steers the simulator.
        scenario.filesets.append({KioskFileset::fromJson(obj), readBehaviour(obj)});
    });
    forEachObject(root, "profiles", [&](const object &obj) { scenario.profiles.append(ModelProfile::fromJson(obj)); });
    forEachObject(root, "notifications", [&](const object &obj) { scenario.notifications.append(readNotification(obj)); });
    if (const std::optional<object> server = json::optionalObject(root, "server")) {
        if (const std::optional<element> value = json::field(*server, "usersToInvite"))
            scenario.usersToInviteJson = compact(*value);
        if (const std::optional<element> value = json::field(*server, "organizationInfo"))
            scenario.organizationInfoJson = compact(*value);
        if (const std::optional<element> value = json::field(*server, "information")) {
            // Called only for its check: it throws when the value is not an object, and the result
            // is dropped.
            json::toObject(*value, "information"); // its keys are extended when it is served
            scenario.informationJson = compact(*value);
        }
    }
    return scenario;
}

} // namespace

// The error pointer may be null; on success the text behind it is not touched.
std::optional<Scenario> parseScenario(const QByteArray &text, QString *error)
{
    QString parseError;
    const std::optional<JsonDocument> document = JsonDocument::parse(text, &parseError);
    if (!document) {
        if (error)
            *error = QStringLiteral("not JSON: ") + parseError;
        return std::nullopt;
    }
    if (!document->isObject()) {
        if (error)
            *error = QStringLiteral("the scenario must be a JSON object");
        return std::nullopt;
    }
    // Both exception types end in the nullopt at the bottom. They differ only in how their text is
    // obtained.
    try {
        return readScenario(document->object());
    } catch (const JsonTypeError &e) {
        if (error)
            *error = e.toString();
    } catch (const ScenarioError &e) {
        if (error)
            *error = e.text;
    }
    return std::nullopt;
}

std::optional<Scenario> loadScenarioFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    std::optional<Scenario> scenario = parseScenario(file.readAll(), error);
    // Every failure in parseScenario has set the text, so the path can go in front: "demo.json:
    // filesets[2]: icon color ...".
    if (!scenario && error)
        *error = path + QStringLiteral(": ") + *error;
    return scenario;
}

// Reads the sample from the Qt resources built into the program, so no file on disk is needed.
Scenario sampleScenario()
{
    QFile file(QStringLiteral(":/tessd_sim/scenarios/sample_catalog.json"));
    QString error;
    std::optional<Scenario> scenario;
    if (file.open(QIODevice::ReadOnly))
        scenario = parseScenario(file.readAll(), &error);
    // The sample is part of the program; a broken sample is a build mistake, caught by tests.
    Q_ASSERT_X(scenario, "sampleScenario", qPrintable(error));
    // Where assertions are compiled out, a sample that cannot be read gives an empty scenario
    // instead of a stop.
    return scenario ? *scenario : Scenario{};
}

} // namespace kiosk::sim
