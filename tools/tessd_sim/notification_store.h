// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_messages.h"
#include "scenario.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

namespace kiosk::sim {

// The administrators' notifications the daemon keeps per user. Expiry times given relative
// to the start are fixed when the store is made; expired notifications are still handed
// out (dropping them is the kiosk's job). An acknowledged notification is not handed to
// that user again.
class NotificationStore {
public:
    NotificationStore(const QList<ScenarioNotification> &notifications, const QDateTime &now);

    QList<UserNotificationMessage> forUser(const QString &username) const;
    // False when the id is unknown or the user had already acknowledged it.
    bool acknowledge(const QString &username, std::int64_t messageId);
    // Adds a notification for every user, expiring a day from now; returns its id.
    std::int64_t add(const QString &title, const QString &body, const QString &author, const QString &url = {},
                     const QString &urlLabel = {});
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry {
        std::int64_t messageId = 0;
        QString username;
        QString jsonMessage;
    };

    QList<Entry> m_entries;
    QSet<QString> m_acknowledged; // "user\nid"
};

// The notification's text with its expiry added (an ISO 8601 time with the local offset).
QByteArray withExpiry(const QByteArray &messageJson, const QDateTime &expiresAt);

} // namespace kiosk::sim
