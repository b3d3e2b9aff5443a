// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The description's scanners (the markup test behind "Read More" and the font-family
// removal), which replace backtracking patterns.
//
// Contract checked: on inputs of up to 2,000 characters, the results equal those of the
// patterns they replace (<[^>]*>|&[^;]+; replaced by one character each, and
// font-family:(.*?); removed); on any input, the length without markup is at most the
// length, and shorter exactly when markup was found.

#include "harness.h"

#include "catalog/fileset_description.h"

#include <QRegularExpression>

using namespace kiosk;
using kiosk::fuzz::fuzzCheck;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(kiosk::fuzz::bytesOf(data, size));
    qsizetype markup = 0;
    const qsizetype length = markupFreeLength(text, &markup);
    fuzzCheck(length <= text.size(), "longer without markup than with it");
    fuzzCheck((markup > 0) == (length < text.size()), "markup found but nothing shorter, or the reverse");
    const QString removed = removeFontFamily(text);
    fuzzCheck(removed.size() <= text.size(), "the font-family removal grew the text");

    if (text.size() > 2000)
        return 0;
    static const QRegularExpression pattern(QStringLiteral("<[^>]*>|&[^;]+;"));
    static const QRegularExpression fontFamily(QStringLiteral("font-family:(.*?);"));
    QString plain = text;
    plain.replace(pattern, QStringLiteral(" "));
    fuzzCheck(plain.size() == length, "the scanner and the pattern disagree",
              QString::number(plain.size()) + u" against " + QString::number(length));
    QString expected = text;
    expected.remove(fontFamily);
    fuzzCheck(expected == removed, "the font-family removal and the pattern disagree");
    return 0;
}
