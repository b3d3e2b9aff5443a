// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/locale.h"
#include "l10n/toolkit_translations.h"
#include "l10n/translate_bindings.h"
#include "l10n/translate_language.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// Declared outside kiosk because these are Qt's global classes; inside the namespace they would be
// new, unrelated types. The declarations are enough here since create() only takes pointers to
// them.
class QQmlEngine;
class QJSEngine;

namespace kiosk {

// The texts of the current language, for C++ and QML alike. The properties and functions
// QML binds to come from the table of texts (TranslateBindings); they all notify through
// languageChanged, so QML bindings such as `text: Translate.installButton` follow a change
// of language. Starts in English until the application frame resolves the system's locale.
// (The base is named in full so that QML's tools find it.)
class Translate : public kiosk::TranslateBindings {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Built on the first call and kept until static objects are destroyed, which can be after the
    // application object has gone; ToolkitTranslations checks for that before it touches the
    // application. As a QObject it belongs to the thread that makes this first call, so that
    // should be the GUI thread.
    static Translate *instance();
    // QML's factory: the one instance, owned by C++.
    static Translate *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString localeName() const override;
    QString text(TextId id) const override;

    // The texts of the current language; replaced (not changed) by each load.
    const TranslateLanguage &current() const { return *m_language; }
    // The locale last resolved by applyPreferredLocale, script included.
    const Locale &resolvedLocale() const { return m_resolvedLocale; }

    // Makes these texts current. languageChanged is emitted when the language differs from
    // the current one; Qt's own texts follow.
    void setLanguage(std::unique_ptr<TranslateLanguage> language);
    // Resolves the preferred locale against the supported ones, loads its texts through the
    // delegate and makes them current. Returns the resolved locale.
    Locale applyPreferredLocale(const std::optional<Locale> &preferred);
    // The same for the system's preferred locale; run at start and when the system's locale
    // changes.
    Q_INVOKABLE void applySystemLocale();

private:
    // Private so that instance() stays the only place that makes this object. It also steers QML:
    // for a singleton type with a public default constructor the engine would use that constructor
    // rather than create(), and QML would hold a second object that never sees the language set
    // from C++.
    Translate();

    // Never null: the constructor fills it with English and setLanguage ignores a null pointer, so
    // the readers use it unchecked. Each swap destroys the old object, so a reference from
    // current() must not be kept across a change of language.
    std::unique_ptr<TranslateLanguage> m_language;
    // Written by the constructor and applyPreferredLocale only. A direct call of setLanguage
    // leaves it as it was, so it can then name another language than the texts in use.
    Locale m_resolvedLocale;
    // Holds no catalogue at first, and gets one only through a change of language; a start that
    // stays in English never loads one. Being the last member, it is destroyed first, which takes
    // its catalogue out of a still running application.
    ToolkitTranslations m_toolkit;
};

} // namespace kiosk
