// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "catalog/search_and_filter/subscribers_utils.h"

#include <QList>
#include <QString>

#include <optional>
#include <type_traits>

namespace kiosk {

// One filter criterion. Setting it always notifies, even when the value did not change, so
// that a subscriber can rely on being called after every user action.
template<typename T>
class Filter : public SubscribersUtils {
public:
    const std::optional<T> &value() const { return m_value; }

    void set(std::optional<T> value)
    {
        m_value = std::move(value);
        callAllSubscribers();
    }
    void reset() { set(std::nullopt); }

    // The value is neither none nor the empty text.
    bool isNotEmpty() const
    {
        if (!m_value)
            return false;
        if constexpr (std::is_same_v<T, QString>)
            return !m_value->isEmpty();
        else
            return true;
    }

private:
    std::optional<T> m_value;
};

// A filter whose possible values depend on the catalog.
template<typename T>
class FilterWithOptions : public Filter<T> {
public:
    // Insertion order; no duplicates.
    const QList<T> &availableOptions() const { return m_availableOptions; }

    void addAvailableOption(const T &option)
    {
        if (!m_availableOptions.contains(option))
            m_availableOptions.append(option);
    }
    // Empties the options without notifying.
    void resetAvailableOptions() { m_availableOptions.clear(); }

    // Resets (and so notifies) when the value is not among the options; an empty value is
    // never among them.
    void resetIfUnavailable()
    {
        const auto &value = this->value();
        if (!value || !m_availableOptions.contains(*value))
            this->reset();
    }

private:
    QList<T> m_availableOptions;
};

} // namespace kiosk
