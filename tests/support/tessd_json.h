// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Hand-written daemon messages for the fake daemon, and small readers for the kiosk's frames.
// The texts are built by hand on purpose: a test must not depend on the kiosk's own writer to
// say what the daemon sends.
namespace kiosk::test {

// A JSON string literal (with quotes) for the text.
QByteArray jsonString(const QString &text);

// One fileset record. `extra` is appended inside the object (",\"key\":value...").
QByteArray filesetJson(qint64 revisionId, const QString &title, const QString &status = QStringLiteral("NOT_INSTALLED"),
                       const QByteArray &extra = {});

struct StateFlags {
    bool connected = true;
    bool enrolled = true;
    std::optional<bool> locked;
    QString trackingState; // empty: key absent
    QByteArray extra;      // appended inside the state object
};

QByteArray controllerStateEnvelope(const QList<QByteArray> &filesets, const StateFlags &flags = {});
QByteArray securityEnvelope(const QString &certificate, const QString &privateKey);
QByteArray newUserNotificationsEnvelope();
// The client status object is given as JSON text; it travels as a string inside the envelope.
QByteArray clientStatusRespEnvelope(qint64 requestId, const QByteArray &clientStatusJson);
QByteArray userNotificationsRespEnvelope(qint64 requestId, const QList<std::pair<qint64, QString>> &notifications);

// A complete client status object with every required key; `extra` is appended inside it.
QByteArray clientStatusJson(qint64 versionNumber = 0x10123400, const QByteArray &extra = {});

// Readers over a received payload, by JSON pointer ("/installReq/filesets/0/filesetRevisionId").
// Absent or wrongly typed values give nullopt.
std::optional<QString> jsonText(const QByteArray &payload, const QByteArray &pointer);
std::optional<qint64> jsonInt(const QByteArray &payload, const QByteArray &pointer);
bool jsonIsNull(const QByteArray &payload, const QByteArray &pointer);
// The value at the pointer re-serialised minified (to compare records sent back with those received).
std::optional<QByteArray> jsonMinified(const QByteArray &payload, const QByteArray &pointer);

} // namespace kiosk::test
