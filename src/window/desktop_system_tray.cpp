// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "window/desktop_system_tray.h"

#include "utils/logging.h"
#include "window/desktop_window_manager.h"

#include <QFile>
#include <QTimer>

namespace kiosk {

namespace {

QByteArray assetBase64(const QString &assetPath)
{
    QFile file(u":/" + assetPath);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().w(u"The tray icon image " + assetPath + u" is missing");
        // Empty image data does not stop the icon from being created; the warning is the only
        // sign.
        return {};
    }
    return file.readAll().toBase64();
}

} // namespace

DesktopSystemTray::DesktopSystemTray(std::unique_ptr<TrayIconBackend> backend, DesktopWindowManager *windowManager,
                                     QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_windowManager(windowManager)
{
    // The window manager is looked up at click time, so it may be replaced or destroyed after
    // this. The window is shown first because a hidden one cannot take the focus.
    m_backend->setClickHandler([this] {
        if (!m_windowManager)
            return;
        m_windowManager->show();
        m_windowManager->focus();
    });
}

DesktopSystemTray::~DesktopSystemTray()
{
    m_backend->setClickHandler({});
    // While a removal is pending the icon still exists, and the queued call will not run once this
    // object is gone.
    if (m_initialized || m_removalPending)
        m_backend->remove();
}

void DesktopSystemTray::setWindowManager(DesktopWindowManager *windowManager)
{
    m_windowManager = windowManager;
}

void DesktopSystemTray::setUiSettings(const UiSettingsModel &settings)
{
    if (m_uiSettings && *m_uiSettings == settings)
        return;
    m_uiSettings = settings;
    updateTrayIcon();
}

void DesktopSystemTray::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Q_EMIT visibleChanged();
    updateTrayIcon();
}

void DesktopSystemTray::setInitialized(bool initialized)
{
    if (initialized == m_initialized)
        return;
    m_initialized = initialized;
    Q_EMIT initializedChanged();
}

TrayIconLook DesktopSystemTray::look() const
{
    // Needs stored settings; updateTrayIcon() returns early without them, before any call to this.
    return TrayIconLook{assetBase64(m_uiSettings->trayIconMacos), m_uiSettings->kioskAppName,
                        !m_uiSettings->useColorTrayIcon};
}

void DesktopSystemTray::updateTrayIcon()
{
    if (!m_uiSettings)
        return;
    if (m_visible && !m_initialized) {
        setInitialized(true);
        if (m_removalPending) {
            // Wanted again before the old icon was taken away: keep that one.
            m_removalPending = false;
            ++m_removalGeneration;
            m_backend->update(look());
        } else {
            m_backend->create(look());
        }
    } else if (!m_visible && m_initialized) {
        setInitialized(false);
        m_removalPending = true;
        // Hide, show, hide within one turn gives generations 1, 2 and 3. The first queued call
        // holds 1 and does nothing, the second holds 3 and removes the icon; the pending flag
        // alone could not tell them apart.
        const quint64 generation = ++m_removalGeneration;
        QTimer::singleShot(0, this, [this, generation] {
            if (!m_removalPending || generation != m_removalGeneration)
                return;
            m_removalPending = false;
            m_backend->remove();
        });
    } else if (m_visible && m_initialized) {
        m_backend->update(look());
    }
}

} // namespace kiosk
