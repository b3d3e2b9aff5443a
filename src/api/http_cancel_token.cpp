// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/http_cancel_token.h"

#include <QNetworkReply>

namespace kiosk {

void HttpCancelToken::registerReply(QNetworkReply *reply)
{
    if (!reply || reply->isFinished())
        return;
    if (m_cancelled) {
        reply->abort();
        return;
    }
    m_replies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { forget(reply); });
    connect(reply, &QObject::destroyed, this, [this, reply] { forget(reply); });
}

void HttpCancelToken::cancel()
{
    if (m_cancelled)
        return;
    // Set before the aborts, so a reply registered by a finished() handler during the loop is
    // aborted at once instead of joining the list.
    m_cancelled = true;
    // abort() emits finished() at once, which edits the list: work on a copy.
    const auto replies = std::exchange(m_replies, {});
    for (const QPointer<QNetworkReply> &reply : replies) {
        // A handler run by an earlier abort may have deleted or finished this reply.
        if (reply && !reply->isFinished())
            reply->abort();
    }
    Q_EMIT cancelled();
}

qsizetype HttpCancelToken::runningReplies() const
{
    return std::count_if(m_replies.begin(), m_replies.end(),
                         [](const QPointer<QNetworkReply> &r) { return r && !r->isFinished(); });
}

void HttpCancelToken::forget(QNetworkReply *reply)
{
    m_replies.removeIf([reply](const QPointer<QNetworkReply> &r) { return r.isNull() || r.data() == reply; });
}

} // namespace kiosk
