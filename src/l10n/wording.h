// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "l10n/text_ids.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace kiosk {

class TranslateTexts;

// A text a controller chose, worded in whichever language shows it. A controller hands this
// out instead of a finished string, and QML shows it as `Translate.texts.wording(state.label)`:
// that binding follows a change of language through Translate's one notifier, and the
// controller's own property notifies only when its choice changes. So no controller keeps a
// hook on the language.
//
// Three forms: a text of the table by its key; a text that is not translated (from the daemon,
// the server or the branding, or the same in every language); and a sentence a function puts
// together from the language's texts (a text with parameters, or several texts in a row).
class Wording {
    Q_GADGET
    QML_VALUE_TYPE(wording)

public:
    using Compose = std::function<QString(const TranslateTexts &)>;

    // No text: shown as "".
    Wording() = default;
    // The table's text of that key, which takes no parameters.
    Wording(TextId id); // NOLINT(google-explicit-constructor): a key is a wording
    static Wording verbatim(const QString &text);
    // `compose` must return a QString: a lambda that adds strings would otherwise return a
    // string builder that still refers to the lambda's temporaries.
    template <typename Function>
    static Wording composed(Function compose)
    {
        static_assert(std::is_same_v<std::invoke_result_t<Function &, const TranslateTexts &>, QString>,
                      "a composed wording returns a QString (write -> QString on the lambda)");
        return composedBy(Compose(std::move(compose)));
    }

    // The text in the language of `texts`.
    QString in(const TranslateTexts &texts) const;
    // The text in the current language (the Translate singleton's), for C++ that shows it.
    QString toString() const;
    bool isEmpty() const { return m_form == Form::none; }

    // The same choice. Two composed wordings are the same when they read the same in the
    // current language: that is what decides whether a controller notifies. A controller keeps
    // the newer of two such wordings all the same, since they may differ in another language.
    friend bool operator==(const Wording &a, const Wording &b);

private:
    static Wording composedBy(Compose compose);

    enum class Form : quint8 { none, key, verbatim, composed };
    Form m_form = Form::none;
    TextId m_id{};
    QString m_text;
    std::shared_ptr<const Compose> m_compose;
};

} // namespace kiosk
