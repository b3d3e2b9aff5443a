// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace kiosk {

// A notification an administrator sent to the user, as the daemon keeps it (the
// `jsonMessage` of a user-notification message). A value type; records are equal when all
// six fields are.
struct NotificationModel {
    Q_GADGET
    QML_VALUE_TYPE(notificationModel)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QString author MEMBER author CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString urlLabel MEMBER urlLabel CONSTANT)
    Q_PROPERTY(bool hasLink READ hasLink CONSTANT)

public:
    QString title;
    QString body;
    QString author;
    QString url;
    QString urlLabel;
    // Local time.
    QDateTime expiresAt;

    // Texts trimmed and without bidirectional controls, "" when absent or null; "expires_at" an ISO 8601 date-time converted
    // to local time, or `now` when absent or null. A value of another kind, or an
    // "expires_at" that is no date-time, fails with JsonTypeError.
    static NotificationModel fromJson(const simdjson::dom::object &obj, const QDateTime &now);
    // The same from the message's text, which must hold one JSON object; other text fails
    // with FormatError.
    static NotificationModel fromJsonMessage(const QString &jsonMessage, const QDateTime &now);

    // Both the address and its label are there.
    bool hasLink() const { return !url.isEmpty() && !urlLabel.isEmpty(); }
    // An expiry that is not after `now` has passed, so a notification without one (which
    // expires the moment it is read) never outlives its reading.
    bool isExpiredAt(const QDateTime &now) const { return expiresAt.toUTC() <= now.toUTC(); }

    // A short text form for log lines.
    QString toString() const;

    friend bool operator==(const NotificationModel &, const NotificationModel &) = default;
};

} // namespace kiosk

Q_DECLARE_METATYPE(kiosk::NotificationModel)
