// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "sample_icons.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kiosk::sim {

namespace {

// The glyph as a path in a 100 by 100 box, shared by both renderings.
QPainterPath glyphPath(const QString &shape)
{
    // Coordinates grow downwards, as in QPainter and SVG. A shape name not listed here gives the
    // plain circle of the last branch.
    QPainterPath path;
    if (shape == u"ring") {
        path.addEllipse(QPointF(50, 50), 26, 26);
        path.addEllipse(QPointF(50, 50), 14, 14);
    } else if (shape == u"square") {
        path.addRoundedRect(28, 28, 44, 44, 6, 6);
    } else if (shape == u"triangle") {
        path.moveTo(50, 24);
        path.lineTo(78, 74);
        path.lineTo(22, 74);
        path.closeSubpath();
    } else if (shape == u"diamond") {
        path.moveTo(50, 20);
        path.lineTo(80, 50);
        path.lineTo(50, 80);
        path.lineTo(20, 50);
        path.closeSubpath();
    } else if (shape == u"bars") {
        path.addRect(24, 52, 12, 24);
        path.addRect(44, 36, 12, 40);
        path.addRect(64, 24, 12, 52);
    } else if (shape == u"wave") {
        path.moveTo(20, 56);
        // One full sine period spans x 20 to 80 around y 50: the crest is near x 35 at y 36, the
        // trough near x 65 at y 64. The lines after the loop close the area down to y 76.
        for (int x = 20; x <= 80; x += 2)
            path.lineTo(x, 50 - 14 * std::sin((x - 20) / 60.0 * 2 * M_PI));
        path.lineTo(80, 76);
        path.lineTo(20, 76);
        path.closeSubpath();
    } else if (shape == u"cross") {
        path.addRect(43, 22, 14, 56);
        path.addRect(22, 43, 56, 14);
    } else {
        path.addEllipse(QPointF(50, 50), 24, 24);
    }
    // Even-odd filling turns the ring's inner circle into a hole. The SVG has to name the same
    // rule, since its default would fill the ring solid.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QString svgPathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            d += QStringLiteral("M%1 %2").arg(e.x, 0, 'f', 1).arg(e.y, 0, 'f', 1);
        else if (e.isLineTo())
            d += QStringLiteral("L%1 %2").arg(e.x, 0, 'f', 1).arg(e.y, 0, 'f', 1);
        else if (e.isCurveTo()) {
            // QPainterPath stores a cubic curve as three elements: the first control point, the
            // second one and the end point. All three go into one C command, and the index skips
            // the two just used. A circle, with its 13 elements, becomes one M and four C
            // commands.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(e.x, 0, 'f', 1).arg(e.y, 0, 'f', 1)
                     .arg(c2.x, 0, 'f', 1).arg(c2.y, 0, 'f', 1)
                     .arg(end.x, 0, 'f', 1).arg(end.y, 0, 'f', 1);
            i += 2;
        }
    }
    return d;
}

} // namespace

QByteArray renderIconPng(const IconSpec &spec, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the tile must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the default size of 96 a unit is 0.96 pixels, and the tile's edge at 4 lands on 3.84.
    painter.scale(size / 100.0, size / 100.0);
    QPainterPath tile;
    tile.addRoundedRect(4, 4, 92, 92, 22, 22);
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, spec.color.lighter(125));
    gradient.setColorAt(1, spec.color);
    painter.fillPath(tile, gradient);
    painter.fillPath(glyphPath(spec.shape), Qt::white);
    // Painting has to be finished before the image is encoded.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray renderIconSvg(const IconSpec &spec)
{
    const QString color = spec.color.name();
    const QString light = spec.color.lighter(125).name();
    // The gradient runs over the rectangle's own height, y 4 to 96, where the PNG's runs from 0 to
    // 100.
    QString svg = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                      "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                      "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/></linearGradient></defs>"
                      "<rect x=\"4\" y=\"4\" width=\"92\" height=\"92\" rx=\"22\" fill=\"url(#g)\"/>")
                      .arg(light, color);
    // A label takes the place of the shape. It is escaped so that a character such as & or < in it
    // cannot break the document.
    if (spec.label.isEmpty()) {
        svg += QStringLiteral("<path fill=\"#ffffff\" fill-rule=\"evenodd\" d=\"%1\"/>").arg(svgPathData(glyphPath(spec.shape)));
    } else {
        svg += QStringLiteral("<text x=\"50\" y=\"63\" text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\" "
                              "font-size=\"38\" font-weight=\"bold\" fill=\"#ffffff\">%1</text>")
                   .arg(spec.label.toHtmlEscaped());
    }
    svg += QStringLiteral("</svg>");
    return svg.toUtf8();
}

QByteArray renderIcon(const IconSpec &spec)
{
    // Any format other than "svg" is drawn as PNG.
    return spec.format == u"svg" ? renderIconSvg(spec) : renderIconPng(spec);
}

QByteArray iconContentType(const IconSpec &spec)
{
    return spec.format == u"svg" ? QByteArray("image/svg+xml") : QByteArray("image/png");
}

} // namespace kiosk::sim
