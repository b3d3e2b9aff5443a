// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The checks made on image bytes from outside before any decoder sees them (icons, the
// branding logo, web images): the SVG reader that looks for references to other files and
// the header reader that tells a bitmap's size; then the icon store's decode of what passed.
//
// Contract checked:
// - what is accepted decodes (if at all) to no more than maxImagePixels pixels, at its own
//   size and at a thumbnail's (a thumbnail within the size asked for);
// - refused bytes give no image.

#include "harness.h"

#include "ui/images/icon_image_store.h"
#include "ui/images/image_checks.h"

#include <QImage>

using namespace kiosk;
using kiosk::fuzz::fuzzCheck;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialiseGui(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = kiosk::fuzz::bytesOf(data, size).toByteArray();
    const std::optional<QString> refusal = imageRefusal(bytes);

    IconImageStore store(8, 64 * 1024 * 1024);
    const QString key = store.keyFor(bytes);
    for (const QSize &requested : {QSize(), QSize(54, 54)}) {
        const QImage image = store.image(key, requested);
        if (refusal) {
            fuzzCheck(image.isNull(), "refused bytes were decoded", *refusal);
            continue;
        }
        fuzzCheck(qint64(image.width()) * image.height() <= maxImagePixels, "decoded past the pixel bound",
                  QStringLiteral("%1×%2").arg(image.width()).arg(image.height()));
        if (requested.isValid() && !image.isNull())
            fuzzCheck(image.width() <= requested.width() && image.height() <= requested.height(),
                      "a thumbnail larger than asked for");
    }
    return 0;
}
