// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

namespace kiosk {

// The id of the installed desktop entry (packaging/example.tessaro.kiosk.desktop, without
// ".desktop"), which is also the application icon's name in the icon theme. Window lists and
// notification servers match the program to its entry, name and icon by it.
inline constexpr auto desktopEntryId = "example.tessaro.kiosk";

} // namespace kiosk
