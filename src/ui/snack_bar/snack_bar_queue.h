// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/error_message_presenter.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <deque>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace kiosk {

// The transient messages at the bottom of the window: one shown at a time, the others
// waiting in the order they came. The frame's SnackBarHost shows the current one.
// As an ErrorMessagePresenter it shows failures as error messages.
class SnackBarQueue : public QObject, public ErrorMessagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool showing READ isShowing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY currentChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)

public:
    enum class Type { success, error };
    Q_ENUM(Type)

    struct Message {
        QString text;
        Type type;
    };

    using DurationOf = std::function<std::chrono::milliseconds(Type)>;

    // Success messages stay 3 s, error messages 24 hours (in effect until closed).
    static std::chrono::milliseconds defaultDuration(Type type);

    // No default for `parent`, so that QML asks create() for the app's queue instead of
    // building its own.
    explicit SnackBarQueue(QObject *parent, DurationOf durationOf = &defaultDuration);

    static SnackBarQueue *instance();
    // QML's factory: the one instance, owned by C++.
    static SnackBarQueue *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Shows `text` now, or after the messages before it have gone.
    void show(const QString &text, Type type);
    Q_INVOKABLE void showSuccess(const QString &text) { show(text, Type::success); }
    Q_INVOKABLE void showError(const QString &text) { show(text, Type::error); }
    void showErrorMessage(const QString &text) override { show(text, Type::error); }
    // Takes the current message away (its close button); the next one follows.
    Q_INVOKABLE void closeCurrent();
    // Drops the current message and every waiting one.
    void clear();

    bool isShowing() const { return m_showing; }
    const Message &current() const { return m_current; }
    QString text() const { return m_showing ? m_current.text : QString(); }
    bool isError() const { return m_showing && m_current.type == Type::error; }
    int pendingCount() const { return int(m_pending.size()); }
    // How long the current message has left; -1 when none is shown.
    int remainingMs() const { return m_showing ? m_timer.remainingTime() : -1; }

Q_SIGNALS:
    void currentChanged();
    void pendingCountChanged();

private:
    void showNext();

    DurationOf m_durationOf;
    std::deque<Message> m_pending;
    Message m_current;
    bool m_showing = false;
    QTimer m_timer;
};

using SnackBarType = SnackBarQueue::Type;

// Shows a transient message at the bottom of the current screen through the app's queue.
// `context` is the asking screen's object (it may be null); the message shows even when
// the screen has gone meanwhile, as it concerns the whole app.
void showSnackBar(QObject *context, const QString &text, SnackBarType type);

} // namespace kiosk
