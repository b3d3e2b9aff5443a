// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "app/app_fonts.h"

#include "utils/logging.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>

namespace kiosk {

namespace {

// The bytes of a font file. A face compiled in uncompressed is used where it lies in the
// program's read-only data: loading a file by name, the font database keeps one copy of it
// and FreeType reads it again into a second, about 0.5 MB of private memory per face.
QByteArray fontData(const QString &file)
{
    const QResource resource(file);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly))
        return {};
    return font.readAll();
}

} // namespace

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
        const QByteArray data = fontData(file);
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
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
