// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/toolkit_translations.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kiosk {

ToolkitTranslations::~ToolkitTranslations()
{
    remove();
}

void ToolkitTranslations::remove()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

bool ToolkitTranslations::use(const QString &localeName)
{
    if (!QCoreApplication::instance())
        return false;
    remove();
    auto translator = std::make_unique<QTranslator>();
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qt_") + localeName, directory)) {
        logger().d(QStringLiteral("no Qt texts for \"") + localeName + QStringLiteral("\" in ") + directory);
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // QCoreApplication does not own an installed translator, so this member must keep it alive
    // until remove() has taken it out.
    m_translator = std::move(translator);
    return true;
}

} // namespace kiosk
