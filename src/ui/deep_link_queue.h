// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "ui/deep_link.h"

#include <QObject>

#include <optional>

namespace kiosk {

// Links on their way to the home screen, which opens them once it has a catalog. Start-up
// delivers the links of the command line and of later starts; only the latest one waits
// (a link replaced before it could be opened was overtaken by the user's next click).
class DeepLinkQueue : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Parses `text`; a link the kiosk opens waits here and linkArrived() is signalled.
    // False (nothing waits) for anything else.
    bool deliver(const QString &text);
    bool hasPending() const { return m_pending.has_value(); }
    // The waiting link, which no longer waits.
    std::optional<DeepLink> take();

Q_SIGNALS:
    void linkArrived();

private:
    std::optional<DeepLink> m_pending;
};

// The link's canonical text ("tessaro-kiosk://fileset/42").
QString deepLinkText(const DeepLink &link);

} // namespace kiosk
