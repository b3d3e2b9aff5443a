/*
 * Keeps a was-set flag beside the saved value, because an unset and an empty HOME read alike.
 */
#include "support/temp_home.h"

namespace kiosk::test {

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME"))
    , m_hadHome(qEnvironmentVariableIsSet("HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome()
{
    if (m_hadHome)
        qputenv("HOME", m_oldHome);
    else
        qunsetenv("HOME");
}

} // namespace kiosk::test
