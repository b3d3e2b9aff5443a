// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "notification_store.h"

#include "utils/json_writer.h"

namespace kiosk::sim {

namespace {

// The newline keeps pairs apart: user "ann1" with id 2 and user "ann" with id 12 would otherwise
// both give "ann12".
QString ackKey(const QString &username, std::int64_t messageId)
{
    return username + u'\n' + QString::number(messageId);
}

QByteArray jsonString(const QString &text)
{
    JsonWriter writer;
    writer.stringValue(text);
    return writer.take();
}

// Expects the text of a JSON object that has no expires_at yet. {"a":1} loses its brace, gains a
// comma and then the new member; {} gets no comma.
QByteArray withExpiryText(const QByteArray &messageJson, const QString &expiresAt)
{
    QByteArray text = messageJson.trimmed();
    text.chop(1); // the closing brace
    if (text.trimmed() != "{")
        text += ',';
    return text + "\"expires_at\":" + jsonString(expiresAt) + '}';
}

} // namespace

QByteArray withExpiry(const QByteArray &messageJson, const QDateTime &expiresAt)
{
    // Qt::ISODate writes an offset only for a time that carries one, not for plain local time. The
    // offset is taken at the expiry itself, so a clock change before then is accounted for.
    const QDateTime local = expiresAt.toOffsetFromUtc(expiresAt.toLocalTime().offsetFromUtc());
    return withExpiryText(messageJson, local.toString(Qt::ISODate));
}

NotificationStore::NotificationStore(const QList<ScenarioNotification> &notifications, const QDateTime &now)
{
    for (const ScenarioNotification &notification : notifications) {
        Entry entry;
        entry.messageId = notification.messageId;
        entry.username = notification.username;
        QByteArray text = notification.messageJson;
        // The relative expiry wins when both are given; with neither, the message has no
        // expires_at.
        if (notification.expiresInMinutes) {
            text = withExpiry(text, now.addSecs(*notification.expiresInMinutes * 60));
        } else if (notification.expiresAt) {
            text = withExpiryText(text, *notification.expiresAt);
        }
        entry.jsonMessage = QString::fromUtf8(text);
        m_entries.append(entry);
    }
}

QList<UserNotificationMessage> NotificationStore::forUser(const QString &username) const
{
    QList<UserNotificationMessage> result;
    for (const Entry &entry : m_entries) {
        if (!entry.username.isEmpty() && entry.username != username)
            continue;
        if (m_acknowledged.contains(ackKey(username, entry.messageId)))
            continue;
        result.append({entry.messageId, entry.jsonMessage});
    }
    return result;
}

bool NotificationStore::acknowledge(const QString &username, std::int64_t messageId)
{
    for (const Entry &entry : m_entries) {
        // An entry without a username belongs to everyone, as in forUser.
        if (entry.messageId != messageId || (!entry.username.isEmpty() && entry.username != username))
            continue;
        const QString key = ackKey(username, messageId);
        if (m_acknowledged.contains(key))
            return false;
        m_acknowledged.insert(key);
        return true;
    }
    return false;
}

std::int64_t NotificationStore::add(const QString &title, const QString &body, const QString &author, const QString &url,
                                    const QString &urlLabel)
{
    // Ids start at 2000 or one above the highest in use: 1500 leads to 2000, 2000 to 2001.
    std::int64_t id = 2000;
    for (const Entry &entry : m_entries)
        id = qMax(id, entry.messageId + 1);
    JsonWriter writer;
    writer.beginObject();
    writer.key("title");
    writer.stringValue(title);
    writer.key("body");
    writer.stringValue(body);
    writer.key("author");
    writer.stringValue(author);
    if (!url.isEmpty()) {
        writer.key("url");
        writer.stringValue(url);
        writer.key("url_label");
        writer.stringValue(urlLabel);
    }
    writer.endObject();
    Entry entry;
    entry.messageId = id;
    entry.jsonMessage = QString::fromUtf8(withExpiry(writer.take(), QDateTime::currentDateTime().addDays(1)));
    m_entries.append(entry);
    return id;
}

} // namespace kiosk::sim
