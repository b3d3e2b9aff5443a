// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/qt_tray_icon_backend.h"

#include "utils/logging.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace kiosk {

QtTrayIconBackend::QtTrayIconBackend(QObject *parent) : QObject(parent) {}

QtTrayIconBackend::~QtTrayIconBackend() = default;

void QtTrayIconBackend::create(const TrayIconLook &look)
{
    if (m_icon) {
        apply(look);
        return;
    }
    // QSystemTrayIcon falls back to widgets where the desktop offers no tray service.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (!m_unavailableLogged)
            logger().w(QStringLiteral("No tray icon: the application was not started with widgets support"));
        m_unavailableLogged = true;
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable() && !m_unavailableLogged) {
        m_unavailableLogged = true;
        logger().w(QStringLiteral("The desktop has no system tray; the tray icon will appear if one starts"));
    }
    m_icon = std::make_unique<QSystemTrayIcon>();
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            clicked();
    });
    apply(look);
    m_icon->show();
}

void QtTrayIconBackend::update(const TrayIconLook &look)
{
    if (m_icon)
        apply(look);
}

void QtTrayIconBackend::remove()
{
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
}

void QtTrayIconBackend::apply(const TrayIconLook &look)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(QByteArray::fromBase64(look.imageBase64)))
        logger().w(QStringLiteral("The tray icon's image could not be read"));
    QIcon icon(pixmap);
    icon.setIsMask(look.templateMode);
    m_icon->setIcon(icon);
    m_icon->setToolTip(look.tooltip);
}

} // namespace kiosk
