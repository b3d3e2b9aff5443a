#include <QCoreApplication>

#include "utils/logging.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    kiosk::setupLoggingToFile(10, false);
    kiosk::getPrefixLogger(QStringLiteral("[main] "))->i(QStringLiteral("Tessaro Kiosk starting"));
    return 0;
}
