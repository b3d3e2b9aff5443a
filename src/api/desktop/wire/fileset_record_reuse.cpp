// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/fileset_record_reuse.h"

#include <QByteArrayView>
#include <QHashFunctions>

namespace kiosk {

namespace {

thread_local const FilesetRecordReuse *innermost = nullptr;

// Non-zero: Qt takes its AES-based hash only with a seed.
constexpr size_t seed = 0x9e3779b97f4a7c15ull;
// Texts up to this length go into the fingerprint's bytes as they are; longer ones by hash.
constexpr size_t inlineText = 64;

} // namespace

FilesetRecordReuse::Fingerprinter::Fingerprinter()
{
    m_bytes.reserve(4096);
}

quint64 FilesetRecordReuse::Fingerprinter::of(const simdjson::dom::element &value)
{
    m_bytes.clear();
    walk(value);
    return quint64(qHash(QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size())), seed));
}

void FilesetRecordReuse::Fingerprinter::text(std::string_view text)
{
    // The length first, so that neighbouring texts cannot trade bytes.
    if (text.size() <= inlineText) {
        put('s', quint32(text.size()));
        m_bytes.append(text);
        return;
    }
    put('S', quint64(text.size()));
    put('h', quint64(qHash(QByteArrayView(text.data(), qsizetype(text.size())), seed)));
}

void FilesetRecordReuse::Fingerprinter::walk(const simdjson::dom::element &value)
{
    using simdjson::dom::element_type;
    switch (value.type()) {
    case element_type::OBJECT: {
        const simdjson::dom::object object(value);
        m_bytes.push_back('{');
        for (const simdjson::dom::key_value_pair field : object) {
            text(field.key);
            walk(field.value);
        }
        m_bytes.push_back('}');
        return;
    }
    case element_type::ARRAY: {
        const simdjson::dom::array array(value);
        m_bytes.push_back('[');
        for (const simdjson::dom::element item : array)
            walk(item);
        m_bytes.push_back(']');
        return;
    }
    case element_type::STRING:
        text(value.get_string().value_unsafe());
        return;
    // The JSON kinds stay apart: 3 and 3.0 read differently.
    case element_type::INT64: put('i', value.get_int64().value_unsafe()); return;
    case element_type::UINT64: put('u', value.get_uint64().value_unsafe()); return;
    case element_type::DOUBLE: put('d', value.get_double().value_unsafe()); return;
    case element_type::BOOL: m_bytes.push_back(value.get_bool().value_unsafe() ? 't' : 'f'); return;
    case element_type::NULL_VALUE: m_bytes.push_back('n'); return;
    }
}

const KioskFileset *FilesetRecordReuse::find(quint64 fingerprint) const
{
    return m_records.find(fingerprint);
}

void FilesetRecordReuse::shareKnownIcon(KioskFileset &record) const
{
    std::optional<SharedBytes> &icon = record.kioskInfo.iconData;
    if (!icon)
        return;
    const SharedBytes *known = m_icons.find(record.filesetRevisionId);
    if (known && known->view() == icon->view())
        icon = *known;
}

void FilesetRecordReuse::remember(const QList<KioskFileset> &filesets, const QList<quint64> &fingerprints)
{
    // Updated in place: a state that changes one fileset adds one record and drops one,
    // instead of copying every record into new tables.
    m_records.beginPass(filesets.size());
    m_icons.beginPass(filesets.size());
    for (qsizetype i = 0; i < filesets.size() && i < fingerprints.size(); ++i) {
        if (fingerprints.at(i) == 0)
            continue;
        const KioskFileset &record = filesets.at(i);
        if (!m_records.keep(fingerprints.at(i)))
            m_records.put(fingerprints.at(i), record);
        if (!record.kioskInfo.iconData)
            continue;
        SharedBytes *icon = m_icons.keep(record.filesetRevisionId);
        if (!icon)
            m_icons.put(record.filesetRevisionId, *record.kioskInfo.iconData);
        else if (icon->constData() != record.kioskInfo.iconData->constData())
            *icon = *record.kioskInfo.iconData;
    }
    m_records.endPass();
    m_icons.endPass();
}

FilesetRecordReuse::Scope::Scope(const FilesetRecordReuse *reuse) : m_outer(innermost)
{
    innermost = reuse;
}

FilesetRecordReuse::Scope::~Scope()
{
    innermost = m_outer;
}

const FilesetRecordReuse *FilesetRecordReuse::Scope::current()
{
    return innermost;
}

} // namespace kiosk
