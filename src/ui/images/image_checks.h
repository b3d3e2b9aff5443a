// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <optional>

namespace kiosk {

// Checks on image bytes from outside (icons, the branding logo, web images), made before
// they reach a decoder.
//
// SVG: Qt's SVG renderer follows references to other files (an <image> naming a path reads
// that file, and one naming a pipe blocks the thread that decodes it), so only SVG that
// holds everything it draws is accepted: every reference is to the document itself ("#id")
// or a data: address of a raster image, itself within the bounds below. Compressed SVG,
// which cannot be looked into without inflating it, is refused.
//
// Bitmaps: the size is read from the header; a picture of more than maxImagePixels pixels is
// refused before anything is decoded (a small compressed file can stand for gigabytes of
// pixels), and so is one whose header tells no size.
inline constexpr qint64 maxImagePixels = qint64(4096) * 4096;

// Why the bytes are refused, or nothing when they may be decoded.
std::optional<QString> imageRefusal(const QByteArray &bytes);

// The SVG part of imageRefusal, for a document known to be SVG.
std::optional<QString> svgRefusal(QByteArrayView svg);

// `size` made to fit maxImagePixels, keeping its aspect ratio (the size itself when it fits).
QSize boundedDecodeSize(const QSize &size);

} // namespace kiosk
