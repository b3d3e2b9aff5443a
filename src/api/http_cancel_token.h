// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace kiosk {

// The HTTP client's cancellation token. Web calls register their running reply; cancel()
// aborts every reply that is still running, and a reply registered after cancel() is
// aborted at once. An aborted reply finishes with QNetworkReply::OperationCanceledError,
// which the caller tells from other failures by asking isCancelled().
class HttpCancelToken : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isCancelled() const { return m_cancelled; }

    void registerReply(QNetworkReply *reply);

    // Aborts the running replies; a second call does nothing.
    void cancel();

    // Replies registered and not finished yet.
    qsizetype runningReplies() const;

Q_SIGNALS:
    void cancelled();

private:
    void forget(QNetworkReply *reply);

    bool m_cancelled = false;
    QList<QPointer<QNetworkReply>> m_replies;
};

} // namespace kiosk
