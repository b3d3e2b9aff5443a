// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kiosk {

// The operating system the user interface is made for. Features that exist on one
// platform only (the VPP invitations on macOS) follow this one value, decided once at
// start from the system the program runs on.
// (Not "linux": moc, like GNU C++, defines that word as a macro.)
enum class TargetPlatform { macOS, linuxOS, windows };

inline constexpr auto targetPlatformVariable = "KIOSK_TARGET_PLATFORM";

// "macos", "linux" or "windows".
QString targetPlatformName(TargetPlatform platform);
std::optional<TargetPlatform> targetPlatformFromName(const QString &name);

// The system the program was built for.
TargetPlatform hostPlatform();

// Decides the value from KIOSK_TARGET_PLATFORM (macos, linux or windows, for tests and
// the demo) or, without it, the host system; an unknown value is ignored with a warning.
// Start-up calls it once; calling it again decides anew (tests).
TargetPlatform decideTargetPlatform();

// The value decided; decided on first use when start-up has not done so.
TargetPlatform targetPlatform();

// The value for QML: TargetPlatform.name and TargetPlatform.isMacOS.
class TargetPlatformInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetPlatform)
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)

public:
    using QObject::QObject;
    QString name() const { return targetPlatformName(targetPlatform()); }
    bool isMacOS() const { return targetPlatform() == TargetPlatform::macOS; }
};

} // namespace kiosk
