// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/search_field_state.h"

#include "screens/desktop_home/desktop_home_screen_state.h"

namespace kiosk {

SearchFieldState::SearchFieldState(QObject *parent) : QObject(parent) {}

SearchFieldState::~SearchFieldState()
{
    m_debounce.dispose();
}

DesktopHomeScreenState *SearchFieldState::homeState() const
{
    return m_homeState;
}

void SearchFieldState::setHomeState(DesktopHomeScreenState *state)
{
    if (state == m_homeState)
        return;
    m_homeState = state;
    Q_EMIT homeStateChanged();
}

void SearchFieldState::textEdited(const QString &text)
{
    // The text is copied because the call runs later; the home screen is looked up at that moment
    // and may be gone.
    m_debounce.call([this, text] {
        Q_EMIT pendingChanged();
        if (m_homeState)
            m_homeState->setSearchTerm(text);
    });
    Q_EMIT pendingChanged();
}

void SearchFieldState::clearInput()
{
    // Read before dispose(), which drops the waiting update.
    const bool wasPending = m_debounce.isPending();
    m_debounce.dispose();
    if (wasPending)
        Q_EMIT pendingChanged();
    if (m_homeState)
        m_homeState->setSearchTerm(QString());
}

} // namespace kiosk
