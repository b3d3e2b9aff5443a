#include "app/application.h"

#include "app/scene_graph_setup.h"
#include "app/wayland_input_method.h"
#include "services/package_info_plus_service.h"

#include <QApplication>

namespace kiosk {

void applyApplicationInfo()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationName(QStringLiteral("tessaro-kiosk"));
    QCoreApplication::setApplicationVersion(PackageInfoPlusService::builtVersion());
}

std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, const CommandLineOptions &options)
{
    applyApplicationInfo();
    // --quit only talks to the running kiosk: it runs where no display is (a package's
    // removal script).
    if (options.verify || options.quit || options.collectDiagnostics)
        return std::make_unique<QCoreApplication>(argc, argv);
    applySceneGraphDefaults();
    applyWaylandInputMethodDefault();
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kiosk
