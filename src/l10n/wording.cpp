// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/wording.h"

#include "l10n/translate.h"

namespace kiosk {

Wording::Wording(TextId id) : m_form(Form::key), m_id(id) {}

Wording Wording::verbatim(const QString &text)
{
    Wording wording;
    wording.m_form = Form::verbatim;
    wording.m_text = text;
    return wording;
}

Wording Wording::composedBy(Compose compose)
{
    Wording wording;
    if (!compose)
        return wording;
    wording.m_form = Form::composed;
    wording.m_compose = std::make_shared<const Compose>(std::move(compose));
    return wording;
}

QString Wording::in(const TranslateTexts &texts) const
{
    switch (m_form) {
    case Form::none: return {};
    case Form::key: return texts.text(m_id);
    case Form::verbatim: return m_text;
    case Form::composed: return (*m_compose)(texts);
    }
    return {};
}

QString Wording::toString() const
{
    return in(*Translate::instance());
}

bool operator==(const Wording &a, const Wording &b)
{
    if (a.m_form != b.m_form)
        return false;
    switch (a.m_form) {
    case Wording::Form::none: return true;
    case Wording::Form::key: return a.m_id == b.m_id;
    case Wording::Form::verbatim: return a.m_text == b.m_text;
    case Wording::Form::composed: return a.m_compose == b.m_compose || a.toString() == b.toString();
    }
    return false;
}

} // namespace kiosk
