// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "l10n/language_codes.h"

#include <QHash>

#include <utility>

namespace kiosk {

namespace {

// Deprecated language subtags of the IANA registry with their Preferred-Value. Systems and
// old configuration still hand these out (Java and glibc used "iw" and "in" for years), so
// they are mapped before a language is matched.
constexpr std::pair<const char *, const char *> kDeprecatedLanguageCodes[] = {
    // ISO 639-1 codes withdrawn in favour of new ones.
    {"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"},
    // ISO 639-3 codes merged into another language.
    {"aam", "aas"}, {"adp", "dz"},  {"asd", "snz"}, {"aue", "ktz"}, {"ayx", "nun"},
    {"bgm", "bcg"}, {"bic", "bir"}, {"bjd", "drl"}, {"blg", "iba"}, {"ccq", "rki"},
    {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"},
    {"dit", "dif"}, {"drh", "khk"}, {"drr", "kzk"}, {"drw", "prs"}, {"gav", "dev"},
    {"gfx", "vaj"}, {"ggn", "gvr"}, {"gli", "kzk"}, {"gti", "nyc"}, {"guv", "duz"},
    {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"},
    {"kgh", "kml"}, {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"},
    {"kwq", "yam"}, {"kxe", "tvd"}, {"kxl", "kru"}, {"kzj", "dtp"}, {"kzt", "dtp"},
    {"lak", "ksp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
    {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"},
    {"nts", "pij"}, {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"},
    {"ppa", "bfy"}, {"ppr", "lcq"}, {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"},
    {"skk", "oyb"}, {"smd", "kmb"}, {"snb", "iba"}, {"tdu", "dtp"}, {"thc", "tpo"},
    {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"},
    {"tne", "kak"}, {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"},
    {"xia", "acn"}, {"xkh", "waw"}, {"xrq", "dmw"}, {"xsj", "suj"}, {"ybd", "rki"},
    {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
};

const QHash<QString, QString> &deprecatedLanguageCodes()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> map;
        for (const auto &[deprecated, preferred] : kDeprecatedLanguageCodes)
            map.insert(QString::fromLatin1(deprecated), QString::fromLatin1(preferred));
        return map;
    }();
    return table;
}

} // namespace

QString normalizeLanguageCode(const QString &languageCode)
{
    return deprecatedLanguageCodes().value(languageCode, languageCode);
}

} // namespace kiosk
