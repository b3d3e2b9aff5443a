// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/desktop_sidebar_scroll_utils.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace kiosk {

namespace {

// Gives an invalid method when the property does not exist or has no notify signal; attach() then
// leaves that property unfollowed.
QMetaMethod notifySignalOf(const QObject *object, const char *property)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(property);
    return index < 0 ? QMetaMethod() : meta->property(index).notifySignal();
}

} // namespace

DesktopSidebarScrollUtils::DesktopSidebarScrollUtils(QObject *parent) : QObject(parent) {}

DesktopSidebarScrollUtils::~DesktopSidebarScrollUtils()
{
    detach();
}

void DesktopSidebarScrollUtils::attach(QQuickItem *view)
{
    if (view == m_view)
        return;
    detach();
    if (!view)
        return;
    m_view = view;
    const QMetaMethod update = metaObject()->method(metaObject()->indexOfSlot("updateHorizontalScrollOffset()"));
    for (const char *property : {"contentWidth", "width"}) {
        const QMetaMethod signal = notifySignalOf(view, property);
        if (signal.isValid())
            m_connections.append(connect(view, signal, this, update));
    }
    updateHorizontalScrollOffset();
}

void DesktopSidebarScrollUtils::detach()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    disconnect(m_nextFrame);
    m_measurePending = false;
    m_view = nullptr;
}

void DesktopSidebarScrollUtils::setExtent(double extent)
{
    // qFuzzyCompare() is of no use when one side is 0, an ordinary extent here, so both sides are
    // shifted by 1.
    if (qFuzzyCompare(1.0 + extent, 1.0 + m_horizontalScrollExtent))
        return;
    m_horizontalScrollExtent = extent;
    Q_EMIT horizontalScrollExtentChanged();
}

void DesktopSidebarScrollUtils::updateHorizontalScrollOffset()
{
    if (!m_view)
        return;
    const double content = m_view->property("contentWidth").toDouble();
    setExtent(std::max(0.0, content - m_view->width()));
}

void DesktopSidebarScrollUtils::syncHorizontalScrollWidth()
{
    if (!m_view)
        return;
    setExtent(0);
    measureAfterNextFrame();
}

void DesktopSidebarScrollUtils::measureAfterNextFrame()
{
    // Calls made while a measurement is waiting share it.
    if (m_measurePending)
        return;
    m_measurePending = true;
    auto measure = [this] {
        disconnect(m_nextFrame);
        m_measurePending = false;
        updateHorizontalScrollOffset();
    };
    QQuickWindow *window = m_view->window();
    if (window && window->isExposed()) {
        m_nextFrame = connect(window, &QQuickWindow::frameSwapped, this, measure);
        // An idle scene renders nothing, so without this request frameSwapped might not come and
        // the measurement would stay pending.
        window->update();
        return;
    }
    // No frame comes while the window is not shown: measure on the next turn instead.
    QTimer::singleShot(0, this, measure);
}

} // namespace kiosk
