// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>

#include <functional>
#include <memory>

namespace kiosk {

// A callback without arguments. Callbacks are told apart by identity, so keep the handle
// to remove it again.
using Subscriber = std::shared_ptr<const std::function<void()>>;
Subscriber makeSubscriber(std::function<void()> callback);

// A set of subscribers in insertion order; adding one that is already there changes nothing.
class SubscribersUtils {
public:
    void addSubscriber(const Subscriber &subscriber);
    void removeSubscriber(const Subscriber &subscriber);
    // Calls every subscriber once, in insertion order, before returning. A subscriber
    // removed by an earlier one during the round is not called.
    void callAllSubscribers() const;

private:
    QList<Subscriber> m_subscribers;
};

} // namespace kiosk
