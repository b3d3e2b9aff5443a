// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace kiosk {

// Qt's own texts (standard dialog buttons, text-field context menus) in the language of
// our texts. They come from Qt's "qt_<lang>.qm" catalogues when those are installed; without
// them Qt simply stays English.
class ToolkitTranslations {
public:
    ToolkitTranslations() = default;
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations &) = delete;
    ToolkitTranslations &operator=(const ToolkitTranslations &) = delete;

    // Replaces the installed catalogue by the one for localeName; needs a running
    // QCoreApplication and does nothing without one. True when a catalogue is installed.
    bool use(const QString &localeName);

private:
    void remove();

    std::unique_ptr<QTranslator> m_translator;
};

} // namespace kiosk
