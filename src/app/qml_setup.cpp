#include "app/qml_setup.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace kiosk {

void setUpQuickControlsStyle()
{
    // Once per process: the style is fixed as soon as the first QML engine has loaded Qt
    // Quick Controls, and asking again afterwards is an error.
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

void prepareQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QString::fromLatin1(qmlModuleImportPath));
}

} // namespace kiosk
