// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <optional>

namespace kiosk {

// Texts from outside (titles, publishers, category names, notification and organization
// texts) may carry bidirectional controls: a right-to-left override turns "gnp.exe" into
// "exe.png" on screen, and an unclosed embedding reorders whatever is drawn after it. The
// embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069) are taken
// out where such texts enter the view models; the directional marks stay (they reorder
// nothing but the neutral characters around them).
//
//   withoutBidiControls(u"\u202Egnp.exe") == u"gnp.exe"
QString withoutBidiControls(const QString &text);
std::optional<QString> withoutBidiControls(const std::optional<QString> &text);

// A text placed inside a sentence ("Uninstall %1?"): without the controls above and, when it
// holds right-to-left letters, in a first-strong isolate (U+2068 … U+2069), so that its
// direction cannot reorder the sentence around it. A text without such letters is returned
// as it is.
QString bidiIsolated(const QString &text);

} // namespace kiosk
