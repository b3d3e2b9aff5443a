// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/target_platform.h"

#include "utils/logging.h"

namespace kiosk {

namespace {

// Empty until the first decision, which is how targetPlatform() knows that it still has to make
// one.
std::optional<TargetPlatform> &decided()
{
    static std::optional<TargetPlatform> value;
    return value;
}

} // namespace

QString targetPlatformName(TargetPlatform platform)
{
    switch (platform) {
    case TargetPlatform::macOS: return QStringLiteral("macos");
    case TargetPlatform::linuxOS: return QStringLiteral("linux");
    case TargetPlatform::windows: return QStringLiteral("windows");
    }
    return QStringLiteral("linux");
}

// Searches through targetPlatformName(), so both directions use the same spellings. The match is
// exact, and callers bring the name to lower case first.
std::optional<TargetPlatform> targetPlatformFromName(const QString &name)
{
    for (const TargetPlatform platform : {TargetPlatform::macOS, TargetPlatform::linuxOS, TargetPlatform::windows}) {
        if (name == targetPlatformName(platform))
            return platform;
    }
    return std::nullopt;
}

TargetPlatform hostPlatform()
{
#if defined(Q_OS_MACOS)
    return TargetPlatform::macOS;
#elif defined(Q_OS_WIN)
    return TargetPlatform::windows;
#else
    return TargetPlatform::linuxOS;
#endif
}

TargetPlatform decideTargetPlatform()
{
    TargetPlatform platform = hostPlatform();
    if (qEnvironmentVariableIsSet(targetPlatformVariable)) {
        // Blanks and case are forgiven, so " Linux " selects linux. A variable set to an empty
        // text matches no name and leads to the warning, with the host platform kept.
        const QString requested = qEnvironmentVariable(targetPlatformVariable).trimmed().toLower();
        if (const std::optional<TargetPlatform> chosen = targetPlatformFromName(requested))
            platform = *chosen;
        else
            logger().w(QString::fromLatin1(targetPlatformVariable) + u" is not macos, linux or windows (\""
                       + qEnvironmentVariable(targetPlatformVariable) + u"\"); the target platform is "
                       + targetPlatformName(platform));
    }
    decided() = platform;
    return platform;
}

TargetPlatform targetPlatform()
{
    if (!decided())
        return decideTargetPlatform();
    return *decided();
}

} // namespace kiosk
