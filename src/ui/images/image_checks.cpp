// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "ui/images/image_checks.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cmath>

namespace kiosk {

namespace {

bool isSvgFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

bool startsWithGzip(QByteArrayView bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1f && quint8(bytes[1]) == 0x8b;
}

// "#id" and nothing are references to the document itself.
bool isLocalReference(QStringView value)
{
    const QStringView trimmed = value.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#');
}

// A data: address of a raster image that passes the checks; nothing when it passes.
std::optional<QString> dataAddressRefusal(QStringView value)
{
    const QStringView trimmed = value.trimmed();
    if (!trimmed.startsWith(u"data:", Qt::CaseInsensitive))
        return QStringLiteral("it refers to another file: ") + trimmed.left(200).toString();
    const qsizetype comma = trimmed.indexOf(u',');
    if (comma < 0)
        return QStringLiteral("it holds a malformed data: address");
    const QStringView header = trimmed.mid(5, comma - 5);
    if (!header.startsWith(u"image/", Qt::CaseInsensitive) || header.contains(u"svg", Qt::CaseInsensitive))
        return QStringLiteral("it holds a data: address that is no raster image");
    const QStringView payload = trimmed.mid(comma + 1);
    QByteArray bytes;
    if (header.endsWith(u";base64", Qt::CaseInsensitive)) {
        auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return QStringLiteral("it holds a data: address that does not decode");
        bytes = std::move(*decoded);
    } else {
        bytes = QByteArray::fromPercentEncoding(payload.toLatin1());
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (isSvgFormat(reader.format()))
        return QStringLiteral("it holds a data: address that is no raster image");
    const QSize size = reader.size();
    if (!size.isValid())
        return QStringLiteral("it holds an image of unknown size");
    if (qint64(size.width()) * size.height() > maxImagePixels)
        return QStringLiteral("it holds an image of %1×%2 pixels").arg(size.width()).arg(size.height());
    return std::nullopt;
}

// url(...) in a style that names anything but the document itself.
std::optional<QString> styleRefusal(QStringView style)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = style.indexOf(u"url(", from, Qt::CaseInsensitive);
        if (at < 0)
            return std::nullopt;
        QStringView rest = style.mid(at + 4).trimmed();
        if (rest.startsWith(u'"') || rest.startsWith(u'\''))
            rest = rest.mid(1);
        if (!rest.startsWith(u'#'))
            return QStringLiteral("its style refers to another file");
        from = at + 4;
    }
}

} // namespace

std::optional<QString> svgRefusal(QByteArrayView svg)
{
    if (startsWithGzip(svg))
        return QStringLiteral("it is compressed SVG");
    QXmlStreamReader xml(svg.toByteArray());
    bool inStyle = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            inStyle = xml.name() == u"style";
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QStringView name = attribute.name();
                const QStringView value = attribute.value();
                if (name == u"href" || name == u"src") {
                    if (!isLocalReference(value)) {
                        if (auto refusal = dataAddressRefusal(value))
                            return refusal;
                    }
                } else if (auto refusal = styleRefusal(value)) {
                    return refusal;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement: inStyle = false; break;
        case QXmlStreamReader::Characters:
            if (inStyle) {
                if (auto refusal = styleRefusal(xml.text()))
                    return refusal;
                if (xml.text().contains(u"@import", Qt::CaseInsensitive))
                    return QStringLiteral("its style imports another file");
            }
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // <?xml-stylesheet href="..."?>
            if (xml.processingInstructionTarget().compare(u"xml-stylesheet", Qt::CaseInsensitive) == 0)
                return QStringLiteral("it refers to a style sheet");
            break;
        default: break;
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return QStringLiteral("it is not well-formed XML: ") + xml.errorString();
    if (xml.hasError())
        return QStringLiteral("it ends early");
    return std::nullopt;
}

std::optional<QString> imageRefusal(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (isSvgFormat(format) || (format.isEmpty() && QByteArrayView(bytes).indexOf("<svg") >= 0))
        return svgRefusal(bytes);
    if (format.isEmpty())
        return QStringLiteral("it is no image format known here");
    const QSize size = reader.size();
    if (!size.isValid())
        return QStringLiteral("its size cannot be read from its header");
    if (qint64(size.width()) * size.height() > maxImagePixels)
        return QStringLiteral("it has %1×%2 pixels, more than %3").arg(size.width()).arg(size.height()).arg(maxImagePixels);
    return std::nullopt;
}

QSize boundedDecodeSize(const QSize &size)
{
    if (!size.isValid() || qint64(size.width()) * size.height() <= maxImagePixels)
        return size;
    const double scale = std::sqrt(double(maxImagePixels) / (double(size.width()) * double(size.height())));
    return QSize(qMax(1, int(size.width() * scale)), qMax(1, int(size.height() * scale)));
}

} // namespace kiosk
