// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kiosk {

// The catalog grid's geometry for the width W the list area has: the number of columns
// (1 below 768, 2 below 1024, 3 below 1664, else 4), a box at most 1668 wide centred in
// W, of which the cards take all but a 24-wide margin at the right, and the width of each
// of the equally wide cells with 16 between neighbours.
struct FilesetsGridGeometry {
    static constexpr double maxBoxWidth = 1668;
    static constexpr double rightMargin = 24;
    static constexpr double spacing = 16;

    int columns = 1;
    double boxWidth = 0;
    // Where the box starts, from the left of the list area.
    double boxX = 0;
    double cardsWidth = 0;
    double cellWidth = 0;

    static int columnsFor(double width);
    static FilesetsGridGeometry forWidth(double width);
};

// FilesetsGridGeometry for QML: set availableWidth, read the rest.
class FilesetsGridLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(double boxWidth READ boxWidth NOTIFY changed)
    Q_PROPERTY(double boxX READ boxX NOTIFY changed)
    Q_PROPERTY(double cardsWidth READ cardsWidth NOTIFY changed)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY changed)
    Q_PROPERTY(double spacing READ spacing CONSTANT)

public:
    using QObject::QObject;

    double availableWidth() const { return m_width; }
    void setAvailableWidth(double width);
    int columns() const { return m_geometry.columns; }
    double boxWidth() const { return m_geometry.boxWidth; }
    double boxX() const { return m_geometry.boxX; }
    double cardsWidth() const { return m_geometry.cardsWidth; }
    double cellWidth() const { return m_geometry.cellWidth; }
    double spacing() const { return FilesetsGridGeometry::spacing; }

Q_SIGNALS:
    void changed();

private:
    double m_width = 0;
    FilesetsGridGeometry m_geometry = FilesetsGridGeometry::forWidth(0);
};

} // namespace kiosk
