// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace kiosk {

// Keeps `horizontalScrollExtent` current: how much wider the category sidebar's content is
// than the sidebar, read from its horizontally scrolling view (a Flickable, the
// "horizontal scroll controller"). The rows of the category list are as wide as the
// sidebar plus this extent, so that a row's highlight spans the whole scrollable width.
//
// syncHorizontalScrollWidth() drops the extent to 0 and measures again after the next
// frame, once the rows have been laid out at the sidebar's own width; the split view calls
// it on every drag of its divider and the category rows when one is expanded or collapsed.
class DesktopSidebarScrollUtils : public QObject {
    Q_OBJECT
public:
    explicit DesktopSidebarScrollUtils(QObject *parent = nullptr);
    ~DesktopSidebarScrollUtils() override;

    double horizontalScrollExtent() const { return m_horizontalScrollExtent; }

    // Follows `view` (null lets go of the current one); the extent is measured at once.
    void attach(QQuickItem *view);
    void detach();

    // When attached: the extent becomes the view's maximum horizontal scroll extent.
    Q_SLOT void updateHorizontalScrollOffset();
    // When attached: the extent becomes 0 and is measured again after the next frame.
    void syncHorizontalScrollWidth();

Q_SIGNALS:
    void horizontalScrollExtentChanged();

private:
    void setExtent(double extent);
    void measureAfterNextFrame();

    QPointer<QQuickItem> m_view;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_nextFrame;
    bool m_measurePending = false;
    double m_horizontalScrollExtent = 0;
};

} // namespace kiosk
