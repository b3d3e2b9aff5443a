// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <iterator>
#include <optional>

namespace kiosk {

// True when the list exists and holds at least one element.
template<typename List>
bool isNotEmptyOrNull(const std::optional<List> &list)
{
    return list.has_value() && !std::empty(*list);
}

template<typename List>
bool isNotEmptyOrNull(const List *list)
{
    return list != nullptr && !std::empty(*list);
}

} // namespace kiosk
