// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QStringList>

namespace kiosk {

// The family name the screens and the theme ask for.
inline constexpr auto appFontFamily = "IBMPlexSans";

// The bundled faces of IBM Plex Sans (regular, medium, semibold, bold) in the resources.
QStringList bundledFontFiles();

// Loads the font files and makes "IBMPlexSans" stand for the family they hold. When a file
// cannot be loaded it is logged; when none can, "IBMPlexSans" stands for the system's sans
// font instead. Returns the family that "IBMPlexSans" now stands for. Needs a
// QGuiApplication.
QString loadAppFonts(const QStringList &files = bundledFontFiles());

} // namespace kiosk
