// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The values the catalog turns into what the screens show: icon Base64, release dates, and a
// daemon fileset record converted to the list's and the details screen's view models.
//
// Input: one control byte, then the value. The control byte modulo 3 chooses: 0 an icon text,
// 1 a release date text, 2 a fileset record as JSON.
//
// Contract checked:
// - an icon text is accepted exactly when it is the canonical Base64 encoding of some bytes
//   (Qt's decoder is the reference), and decodes to those bytes; the check without decoding
//   agrees;
// - a release date either reads to a valid time or fails with FormatError;
// - a fileset record converts or fails with one of our errors; when the details model can be
//   made, the list model can too, and both agree on what they share.

#include "harness.h"

#include "api/desktop/store/convert_types.h"
#include "utils/error.h"
#include "utils/format_error.h"
#include "utils/strict_base64.h"

#include <simdjson.h>

using namespace kiosk;
using kiosk::fuzz::fuzzCheck;

namespace {

void checkIcon(QByteArrayView text)
{
    const std::optional<QByteArray> ours = decodeBase64Strict(text);
    const auto reference =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    const bool canonical = reference && reference.decoded.toBase64() == text;
    fuzzCheck(ours.has_value() == canonical,
              canonical ? "a canonical Base64 text is refused" : "a Base64 text is accepted that is not canonical",
              QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 200)).toByteArray().toHex()));
    if (ours)
        fuzzCheck(*ours == reference.decoded, "Base64 decodes to other bytes");

    fuzzCheck(isBase64Strict(text) == ours.has_value(), "the Base64 check and the decoder disagree");
}

void checkReleaseDate(QByteArrayView text)
{
    try {
        const QDateTime date = parseReleaseDate(QString::fromUtf8(text));
        fuzzCheck(date.isValid(), "a release date reads to an invalid time");
    } catch (const FormatError &) {
    }
}

void checkFileset(QByteArrayView json)
{
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(json.data(), size_t(json.size())).get(object) != simdjson::SUCCESS)
        return;
    KioskFileset fileset;
    try {
        fileset = KioskFileset::fromJson(object);
    } catch (const Error &) {
        return;
    }

    const auto status = std::make_shared<FilesetRequest>();
    const QHash<qint64, QString> categoryNames{{fileset.kioskInfo.categoryId.value_or(0), QStringLiteral("Tools")}};
    std::optional<FilesetModel> listed;
    try {
        listed = kioskFilesetAndStatusToFilesetModel(fileset, status, {}, categoryNames);
        // As a profile by the model profiles, too.
        (void)kioskFilesetAndStatusToFilesetModel(fileset, status, {fileset.filesetRevisionId}, categoryNames);
    } catch (const Error &) {
    }
    std::optional<FilesetDetailsModel> details;
    try {
        details = kioskFilesetAndStatusToDetailsModel(fileset, status);
    } catch (const Error &) {
    }
    if (!details)
        return;
    fuzzCheck(listed.has_value(), "a fileset has a details model but no list model");
    fuzzCheck(listed->filesetRevisionId == details->filesetRevisionId && listed->title == details->title
                  && listed->type == details->type && listed->icon == details->icon
                  && listed->description == details->description,
              "the list and details models disagree");
    if (details->releaseDate)
        fuzzCheck(details->releaseDate->isValid(), "the details model has an invalid release date");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView value = kiosk::fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: checkIcon(value); break;
    case 1: checkReleaseDate(value); break;
    default: checkFileset(value); break;
    }
    return 0;
}
