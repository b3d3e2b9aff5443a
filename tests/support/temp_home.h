// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kiosk::test {

// Points HOME at a fresh temporary directory for the lifetime of the object, so no test
// writes into a real home directory, and restores the old value afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    bool m_hadHome;
    QByteArray m_oldStateHome;
    bool m_hadStateHome;
};

} // namespace kiosk::test
