// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "catalog/search_and_filter/subscribers_utils.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The three flags of one custom scrollbar as the view around it sees them (MultiScrollbar
// shows a track strip while any of them is set). Each setter stores the flag and calls
// every subscriber, whether or not the value changed; QML hears the same through `changed`.
class ScrollbarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isScrolling READ isScrolling WRITE setIsScrolling NOTIFY changed)
    Q_PROPERTY(bool isHovering READ isHovering WRITE setIsHovering NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setIsDragging NOTIFY changed)
    // Any of the three.
    Q_PROPERTY(bool active READ isActive NOTIFY changed)

public:
    explicit ScrollbarState(QObject *parent = nullptr) : QObject(parent) {}

    bool isScrolling() const { return m_isScrolling; }
    bool isHovering() const { return m_isHovering; }
    bool isDragging() const { return m_isDragging; }
    bool isActive() const { return m_isScrolling || m_isHovering || m_isDragging; }

    Q_INVOKABLE void setIsScrolling(bool value);
    Q_INVOKABLE void setIsHovering(bool value);
    Q_INVOKABLE void setIsDragging(bool value);

    void addSubscriber(const Subscriber &subscriber) { m_subscribers.addSubscriber(subscriber); }
    void removeSubscriber(const Subscriber &subscriber) { m_subscribers.removeSubscriber(subscriber); }

Q_SIGNALS:
    // After every set.
    void changed();

private:
    void notify();

    bool m_isScrolling = false;
    bool m_isHovering = false;
    bool m_isDragging = false;
    SubscribersUtils m_subscribers;
};

} // namespace kiosk
