// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/open_url_service.h"

#include <QStringList>

namespace kiosk::test {

// Records the addresses it is asked to open; fails with CannotOpenUrlException while
// `fail` is set.
class FakeOpenUrlService : public OpenUrlService {
public:
    QStringList opened;
    bool fail = false;

    QCoro::Task<void> openUrl(QString url) override
    {
        if (fail)
            throw CannotOpenUrlException(url, QStringLiteral("refused by the test"));
        opened.append(url);
        co_return;
    }
};

} // namespace kiosk::test
