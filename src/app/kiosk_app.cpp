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
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace kiosk {

namespace {

const QUrl mainWindowUrl = routeUrl(RouteName::mainWindow);

// Short enough that a read of the daemon's socket is never held up for long, long enough
// that the turns of the event loop in between cost little.
constexpr int incubationSliceMs = 4;

// Makes the engine's objects in slices, one per turn of the event loop, while any are waiting.
class SlicedIncubationController : public QObject, public QQmlIncubationController {
public:
    SlicedIncubationController()
    {
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, this, [this] { incubateFor(incubationSliceMs); });
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0)
            m_turn.start();
        else
            m_turn.stop();
    }

private:
    QTimer m_turn;
};

class WindowIncubator : public QQmlIncubator {
public:
    explicit WindowIncubator(std::function<void()> finished)
        : QQmlIncubator(QQmlIncubator::Asynchronous), m_finished(std::move(finished))
    {
    }

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error)
            m_finished();
    }

private:
    std::function<void()> m_finished;
};

} // namespace

KioskApp::KioskApp(QObject *parent) : KioskApp(std::make_unique<QtTrayIconBackend>(), WindowLoading::atOnce, parent) {}

KioskApp::KioskApp(WindowLoading loading, QObject *parent) : KioskApp(std::make_unique<QtTrayIconBackend>(), loading, parent) {}

KioskApp::KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, QObject *parent)
    : KioskApp(std::move(trayBackend), WindowLoading::atOnce, parent)
{
}

KioskApp::KioskApp(std::unique_ptr<TrayIconBackend> trayBackend, WindowLoading loading, QObject *parent)
    : QObject(parent), m_trayBackend(std::move(trayBackend))
{
    loadAppFonts();
    setUpQuickControlsStyle();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    prepareQmlEngine(*m_engine);
    if (loading == WindowLoading::inSlices) {
        loadWindowInSlices();
        return;
    }
    m_engine->load(mainWindowUrl);
    const auto roots = m_engine->rootObjects();
    finishWindow(roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first()));
}

KioskApp::~KioskApp()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The pages' items belong to the engine; the routes go first.
    Navigator::instance()->clear();
    m_incubator.reset();
    m_ownedWindow.reset();
    // Components still loading (or waiting to be deleted) hold the engine's type data.
    qDeleteAll(findChildren<QQmlComponent *>(Qt::FindDirectChildrenOnly));
    m_component = nullptr;
    m_homePageTypes = nullptr;
    m_engine.reset();
}

void KioskApp::loadWindowInSlices()
{
    // Ours only while the window is made: the window's own (which incubates between frames)
    // takes over once it exists, as it would have had the engine made the window.
    auto *controller = new SlicedIncubationController;
    m_incubationController.reset(controller);
    m_engine->setIncubationController(controller);
    m_component = new QQmlComponent(m_engine.get(), mainWindowUrl, QQmlComponent::Asynchronous, this);
    // The home page is made by run(), at once; its types are compiled on the loader thread
    // meanwhile (the engine keeps them), so that only its objects are left to make then.
    m_homePageTypes = new QQmlComponent(m_engine.get(), homePageUrl(), QQmlComponent::Asynchronous, this);
    if (m_component->isLoading())
        connect(m_component, &QQmlComponent::statusChanged, this, &KioskApp::componentStatusChanged);
    else
        componentStatusChanged();
}

void KioskApp::componentStatusChanged()
{
    if (m_component->isLoading() || m_incubator)
        return;
    if (!m_component->isReady()) {
        logger().e(u"The main window's QML could not be compiled: " + m_component->errorString());
        finishWindow(nullptr);
        return;
    }
    m_incubator = std::make_unique<WindowIncubator>([this] {
        // On the next turn: the incubator is deleted then, which it cannot be from inside
        // its own statusChanged().
        QTimer::singleShot(0, this, &KioskApp::incubationFinished);
    });
    m_component->create(*m_incubator);
}

void KioskApp::incubationFinished()
{
    QQuickWindow *window = nullptr;
    if (m_incubator->isReady()) {
        QObject *made = m_incubator->object();
        window = qobject_cast<QQuickWindow *>(made);
        if (window)
            QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
        else
            delete made;
    } else {
        QString errors;
        for (const QQmlError &error : m_incubator->errors())
            errors += u'\n' + error.toString();
        logger().e(u"The main window could not be made:" + errors);
    }
    m_incubator.reset();
    m_ownedWindow.reset(window);
    finishWindow(window);
}

void KioskApp::finishWindow(QQuickWindow *window)
{
    if (m_incubationController) {
        m_engine->setIncubationController(window ? window->incubationController() : nullptr);
        m_incubationController.reset();
    }
    if (m_component) {
        m_component->deleteLater();
        m_component = nullptr;
    }
    m_window = window;
    if (!m_window)
        logger().e(QStringLiteral("The main window could not be loaded"));
    m_windowManager = std::make_unique<DesktopWindowManager>(m_window);
    m_state = std::make_unique<KioskAppState>(std::move(m_trayBackend), m_windowManager.get(), Theme::instance());
    if (m_window)
        m_window->setProperty("appState", QVariant::fromValue(m_state.get()));
    m_windowLoaded.complete();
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
    if (m_homePageTypes) {
        m_homePageTypes->deleteLater();
        m_homePageTypes = nullptr;
    }
}

// A filter on the application object also sees events meant for other objects, hence the test of
// `watched`. The event is passed on, not consumed, so normal handling still takes place.
bool KioskApp::eventFilter(QObject *watched, QEvent *event)
{
    // The language follows the system's locale while the program runs.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        Translate::instance()->applySystemLocale();
    return QObject::eventFilter(watched, event);
}

} // namespace kiosk
