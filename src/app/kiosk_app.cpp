// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/kiosk_app.h"

#include "app/app_fonts.h"
#include "app/qml_setup.h"
#include "l10n/translate.h"
#include "themes/theme.h"
#include "utils/logging.h"
#include "ui/navigation/navigator.h"
#include "window/qt_tray_icon_backend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace kiosk {

namespace {

const QUrl mainWindowUrl = routeUrl(RouteName::mainWindow);

} // namespace

KioskApp::KioskApp(QObject *parent) : KioskApp(std::make_unique<QtTrayIconBackend>(), parent) {}

KioskApp::KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, QObject *parent) : QObject(parent)
{
    loadAppFonts();
    setUpQuickControlsStyle();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareQmlEngine(*m_engine);
    m_engine->load(mainWindowUrl);
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        logger().e(QStringLiteral("The main window could not be loaded"));
    m_windowManager = std::make_unique<DesktopWindowManager>(m_window);
    m_state = std::make_unique<KioskAppState>(std::move(trayBackend), m_windowManager.get(), Theme::instance());
    if (m_window)
        m_window->setProperty("appState", QVariant::fromValue(m_state.get()));
}

KioskApp::~KioskApp()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The pages' items belong to the engine; the routes go first.
    Navigator::instance()->clear();
    m_engine.reset();
}

QUrl KioskApp::homePageUrl()
{
    return routeUrl(RouteName::homePage);
}

void KioskApp::run()
{
    if (m_running)
        return;
    m_running = true;
    Translate::instance()->applySystemLocale();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    Navigator::instance()->setHome(QVariant::fromValue(homePageUrl()),
                                   {{QStringLiteral("appState"), QVariant::fromValue(m_state.get())},
                                    {QStringLiteral("tray"), QVariant::fromValue(m_state->tray())},
                                    {QStringLiteral("windowManager"), QVariant::fromValue(m_windowManager.get())}});
}

bool KioskApp::eventFilter(QObject *watched, QEvent *event)
{
    // The language follows the system's locale while the program runs.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        Translate::instance()->applySystemLocale();
    return QObject::eventFilter(watched, event);
}

} // namespace kiosk
