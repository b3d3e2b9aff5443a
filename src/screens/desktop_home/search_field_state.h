// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/debounce.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

class DesktopHomeScreenState;

// The search field's own state: its debouncer. Each edit of the text restarts it, and once
// the text has rested for 300 ms the home screen's search term becomes the text; clearing
// sets the empty term at once. The debouncer lives as long as the field, and a pending
// update dies with it.
class SearchFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kiosk::DesktopHomeScreenState *homeState READ homeState WRITE setHomeState NOTIFY homeStateChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)

public:
    explicit SearchFieldState(QObject *parent = nullptr);
    ~SearchFieldState() override;

    DesktopHomeScreenState *homeState() const;
    void setHomeState(DesktopHomeScreenState *state);
    bool isPending() const { return m_debounce.isPending(); }
    const Debounce &debounce() const { return m_debounce; }

    // The user changed the text.
    Q_INVOKABLE void textEdited(const QString &text);
    // The clear icon (or Escape): no pending update, the empty term now.
    Q_INVOKABLE void clearInput();

Q_SIGNALS:
    void homeStateChanged();
    void pendingChanged();

private:
    QPointer<DesktopHomeScreenState> m_homeState;
    Debounce m_debounce;
};

} // namespace kiosk
