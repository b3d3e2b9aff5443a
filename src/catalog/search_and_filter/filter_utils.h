// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "catalog/search_and_filter/search_and_filter.h"

#include <functional>

namespace kiosk {

// For a screen element that must be rebuilt on every filter change: subscribes its rebuild
// callback while it exists. The SearchAndFilter must outlive it.
class FilterUtils {
public:
    FilterUtils(SearchAndFilter &searchAndFilter, std::function<void()> rerender)
        : m_searchAndFilter(searchAndFilter), m_rerenderer(makeSubscriber(std::move(rerender)))
    {
        m_searchAndFilter.addSubscriber(m_rerenderer);
    }
    ~FilterUtils() { m_searchAndFilter.removeSubscriber(m_rerenderer); }
    FilterUtils(const FilterUtils &) = delete;
    FilterUtils &operator=(const FilterUtils &) = delete;

    SearchAndFilter &searchAndFilter() const { return m_searchAndFilter; }

private:
    SearchAndFilter &m_searchAndFilter;
    Subscriber m_rerenderer;
};

} // namespace kiosk
