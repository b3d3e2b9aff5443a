#include "window/qt_tray_icon_backend.h"

#include "utils/logging.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace kiosk {

QtTrayIconBackend::QtTrayIconBackend(QObject *parent) : QObject(parent) {}

QtTrayIconBackend::~QtTrayIconBackend() = default;

void QtTrayIconBackend::create(const TrayIconSpec &spec)
{
    if (m_icon) {
        apply(spec);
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
    apply(spec);
    m_icon->show();
}

void QtTrayIconBackend::update(const TrayIconSpec &spec)
{
    if (m_icon)
        apply(spec);
}

void QtTrayIconBackend::remove()
{
    if (!m_icon)
        return;
    m_icon->hide();
    m_icon.reset();
}

void QtTrayIconBackend::apply(const TrayIconSpec &spec)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(QByteArray::fromBase64(spec.imageBase64)))
        logger().w(QStringLiteral("The tray icon's image could not be read"));
    QIcon icon(pixmap);
    icon.setIsMask(spec.templateMode);
    m_icon->setIcon(icon);
    m_icon->setToolTip(spec.tooltip);
}

} // namespace kiosk
