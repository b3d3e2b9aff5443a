#include "app/app_fonts.h"

#include "utils/logging.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace kiosk {

QStringList bundledFontFiles()
{
    return {QStringLiteral(":/assets/fonts/IBMPlexSans-Regular.ttf"),
            QStringLiteral(":/assets/fonts/IBMPlexSans-Medium.ttf"),
            QStringLiteral(":/assets/fonts/IBMPlexSans-SemiBold.ttf"),
            QStringLiteral(":/assets/fonts/IBMPlexSans-Bold.ttf")};
}

QString loadAppFonts(const QStringList &files)
{
    const QString alias = QString::fromLatin1(appFontFamily);
    QString family;
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            logger().w(u"Could not load the font " + file);
            continue;
        }
        if (family.isEmpty())
            family = families.first();
    }
    if (family.isEmpty()) {
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (family.isEmpty())
            family = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
        logger().w(u"The app's font is not available; texts use the system font " + family);
    }
    QFont::removeSubstitutions(alias);
    QFont::insertSubstitution(alias, family);
    return family;
}

} // namespace kiosk
