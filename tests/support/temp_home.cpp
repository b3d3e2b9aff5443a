// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "support/temp_home.h"

namespace kiosk::test {

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
    , m_hadHome(qEnvironmentVariableIsSet("HOME"))
    , m_oldStateHome(qgetenv("XDG_STATE_HOME"))
    , m_hadStateHome(qEnvironmentVariableIsSet("XDG_STATE_HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
    // The log directory follows XDG_STATE_HOME first: the one of the user running the tests
    // must not be used.
    qunsetenv("XDG_STATE_HOME");
}

TempHome::~TempHome()
{
    if (m_hadHome)
        qputenv("HOME", m_oldHome);
    else
        qunsetenv("HOME");
    if (m_hadStateHome)
        qputenv("XDG_STATE_HOME", m_oldStateHome);
}

} // namespace kiosk::test
