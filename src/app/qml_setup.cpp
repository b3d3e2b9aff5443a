#include "app/qml_setup.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace kiosk {

void setUpQuickControlsStyle()
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
}

void prepareQmlEngine(QQmlEngine &engine)
{
    engine.addImportPath(QString::fromLatin1(qmlModuleImportPath));
}

} // namespace kiosk
