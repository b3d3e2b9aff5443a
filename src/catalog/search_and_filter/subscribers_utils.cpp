// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "catalog/search_and_filter/subscribers_utils.h"

namespace kiosk {

Subscriber makeSubscriber(std::function<void()> callback)
{
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

void SubscribersUtils::addSubscriber(const Subscriber &subscriber)
{
    if (subscriber && !m_subscribers.contains(subscriber))
        m_subscribers.append(subscriber);
}

void SubscribersUtils::removeSubscriber(const Subscriber &subscriber)
{
    m_subscribers.removeOne(subscriber);
}

void SubscribersUtils::callAllSubscribers() const
{
    // A callback may add or remove subscribers; walk a snapshot and skip the removed ones.
    const QList<Subscriber> round = m_subscribers;
    for (const Subscriber &subscriber : round) {
        if (m_subscribers.contains(subscriber) && *subscriber)
            (*subscriber)();
    }
}

} // namespace kiosk
