// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace kiosk::sim {

// How a catalog entry's icon is made: a rounded tile in `color` with a white `shape` on it
// (circle, ring, square, triangle, diamond, bars, wave, cross) and, for SVG, a short `label`.
struct IconSpec {
    QString format = QStringLiteral("png"); // "png" or "svg"
    QColor color = QColor(0x3d, 0x5a, 0xfe);
    QString shape = QStringLiteral("circle");
    QString label;
};

// A real PNG image of the icon, drawn with QPainter.
QByteArray renderIconPng(const IconSpec &spec, int size = 96);
// A small hand-built SVG document of the icon.
QByteArray renderIconSvg(const IconSpec &spec);
// Either of the two, by the icon's format.
QByteArray renderIcon(const IconSpec &spec);
QByteArray iconContentType(const IconSpec &spec);

} // namespace kiosk::sim
