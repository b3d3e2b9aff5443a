// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/plist_parsing.h"

#include "services/app_configuration/desktop/strict_utf8.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kiosk {

void PlistFree::operator()(void *node) const
{
    plist_free(static_cast<plist_t>(node));
}

namespace {

constexpr qsizetype binaryMagicSize = 6; // "bplist"
constexpr qsizetype binaryVersionSize = 2; // "00"

QString versionText(QByteArrayView version)
{
    for (char c : version) {
        if (c < 0x20 || c > 0x7E)
            return QStringLiteral("0x") + QString::fromLatin1(version.toByteArray().toHex().toUpper());
    }
    return u'"' + QString::fromLatin1(version) + u'"';
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The integer as plain decimal, or nothing when it is not a decimal integer within 64 bits.
std::optional<QString> canonicalInteger(const QString &raw)
{
    qsizetype begin = 0;
    qsizetype end = raw.size();
    while (begin < end && isXmlSpace(raw[begin]))
        ++begin;
    while (end > begin && isXmlSpace(raw[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (raw[begin] == u'-' || raw[begin] == u'+')) {
        negative = raw[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    QByteArray digits;
    digits.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = raw[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits.append(char(c.unicode()));
    }
    unsigned long long magnitude = 0;
    const auto [rest, failure] = std::from_chars(digits.cbegin(), digits.cend(), magnitude);
    if (failure != std::errc() || rest != digits.cend())
        return std::nullopt;
    constexpr auto maxPositive = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    if (!negative && magnitude > maxPositive)
        return std::nullopt;
    if (negative && magnitude > maxPositive + 1)
        return std::nullopt;
    if (negative && magnitude == maxPositive + 1)
        return QString::number(std::numeric_limits<qint64>::min());
    const auto value = static_cast<qint64>(magnitude);
    return QString::number(negative ? -value : value);
}

// Copies the document token by token, with every <integer> rewritten in plain decimal.
// Gives the copy as UTF-8, or nothing with *error set.
std::optional<QByteArray> normalizeXmlPlist(const QString &text, QString *error)
{
    QXmlStreamReader reader(text);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    bool inInteger = false;
    QString integerText;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (inInteger) {
            if (reader.isCharacters()) {
                integerText += reader.text();
                continue;
            }
            if (reader.isComment())
                continue;
            if (!reader.isEndElement()) {
                *error = QStringLiteral("unexpected content inside <integer> (line %1, column %2)")
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber());
                return std::nullopt;
            }
            const std::optional<QString> canonical = canonicalInteger(integerText);
            if (!canonical) {
                *error = QStringLiteral("invalid integer \"%1\" (line %2)")
                             .arg(integerText.left(40))
                             .arg(reader.lineNumber());
                return std::nullopt;
            }
            writer.writeCharacters(*canonical);
            inInteger = false;
        } else if (reader.isStartElement() && reader.name() == u"integer") {
            inInteger = true;
            integerText.clear();
        }
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        *error = QStringLiteral("%1 (line %2, column %3)")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
        return std::nullopt;
    }
    return out;
}

// libplist's copying getters for texts (plist_get_string_val, plist_get_key_val and the key
// that plist_dict_next_item hands out) assert that the text holds no U+0000, and Debian's
// build keeps that assert: a file with such a text would abort the program. Texts are read
// through the length-giving pointer instead, and a key is checked before its text is taken.

// The string's text, or nothing when it holds U+0000 or is not UTF-8 (neither is a text
// anyone could have meant for a host name or booster address).
std::optional<QString> stringText(plist_t node)
{
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    if (!text)
        return std::nullopt;
    const QByteArrayView bytes(text, qsizetype(length));
    if (bytes.contains('\0') || findUtf8Error(bytes))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

// Whether a dictionary key holds U+0000. libplist gives a key's length only to its writers,
// so the key alone is written as XML (which carries the text raw) and looked at.
bool keyHoldsNul(plist_t key)
{
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(key, &xml, &length);
    const bool holdsNul = !xml || std::memchr(xml, 0, length) != nullptr;
    plist_to_xml_free(xml);
    return holdsNul;
}

ConfigValue configValueOf(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        std::optional<QString> text = stringText(node);
        return text ? ConfigValue::ofText(std::move(*text)) : ConfigValue::other();
    }
    case PLIST_UINT: {
        // libplist keeps every integer in 64 bits; negative ones in two's complement.
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        return ConfigValue::ofInteger(static_cast<qint64>(bits));
    }
    default:
        return ConfigValue::other();
    }
}

} // namespace

PlistPtr parseBinaryPlist(const QByteArray &bytes, QString *error)
{
    if (bytes.size() >= binaryMagicSize + binaryVersionSize) {
        const QByteArrayView version = QByteArrayView(bytes).sliced(binaryMagicSize, binaryVersionSize);
        if (version != "00") {
            *error = QStringLiteral("unsupported binary property list version ") + versionText(version);
            return nullptr;
        }
    }
    plist_t root = nullptr;
    plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root) {
        *error = QStringLiteral("malformed binary property list");
        return nullptr;
    }
    return PlistPtr(root);
}

PlistPtr parseXmlPlist(const QByteArray &utf8, QString *error)
{
    const std::optional<QByteArray> normalized = normalizeXmlPlist(QString::fromUtf8(utf8), error);
    if (!normalized)
        return nullptr;
    plist_t root = nullptr;
    plist_from_xml(normalized->constData(), uint32_t(normalized->size()), &root);
    if (!root) {
        *error = QStringLiteral("the document is not a valid XML property list");
        return nullptr;
    }
    return PlistPtr(root);
}

std::optional<ConfigValueMap> plistDictionaryToMap(void *node)
{
    if (!node || plist_get_node_type(static_cast<plist_t>(node)) != PLIST_DICT)
        return std::nullopt;
    ConfigValueMap map;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(static_cast<plist_t>(node), &iterator);
    for (;;) {
        plist_t value = nullptr;
        plist_dict_next_item(static_cast<plist_t>(node), iterator, nullptr, &value);
        if (!value)
            break;
        // A key holding U+0000 is none of the keys read, so it is passed over like any
        // other unknown key.
        const plist_t keyNode = plist_dict_item_get_key(value);
        if (!keyNode || keyHoldsNul(keyNode))
            continue;
        char *key = nullptr;
        plist_get_key_val(keyNode, &key);
        if (!key)
            continue;
        map.insert(QString::fromUtf8(key), configValueOf(value));
        std::free(key);
    }
    std::free(iterator);
    return map;
}

} // namespace kiosk
