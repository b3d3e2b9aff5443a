// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/fileset_records.h"
#include "utils/pass_kept_hash.h"

#include <QHash>
#include <QList>

#include <simdjson.h>

#include <string>

namespace kiosk {

// Successive controller states repeat most filesets unchanged, byte for byte. Reading each of
// them again (every text converted, every icon copied) costs more than parsing the state, and
// the view models made from them would be made again too. So the reader of a state takes a
// fingerprint of each fileset's JSON value and, where the store holds a record read from a
// value with the same fingerprint, takes that record instead of reading the value.
//
// The fingerprint covers every key, text and number of the value, in order and with its JSON
// kind, so two values with the same fingerprint read as the same record (unless the 64-bit
// hash collides). Texts are hashed whole: seeded qHash, which uses the CPU's AES instructions
// where it has them (about 18 GB/s on the development machine, a millisecond or two for the
// 20 MB of icons of a large catalog).
class FilesetRecordReuse {
public:
    // The fingerprint of one fileset's JSON value (any JSON value, in fact).
    class Fingerprinter {
    public:
        Fingerprinter();
        quint64 of(const simdjson::dom::element &value);

    private:
        void walk(const simdjson::dom::element &value);
        void text(std::string_view text);
        template<typename T>
        void put(char tag, const T &value)
        {
            m_bytes.push_back(tag);
            m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        }

        std::string m_bytes; // the value's small parts, and the hashes of its long texts
    };

    // The record read last from a value of this fingerprint, or null.
    const KioskFileset *find(quint64 fingerprint) const;
    // A record read anew (something in it changed, its status say) whose icon text is the
    // one its revision had in the state before takes that text instead of its own copy, so
    // a state that changes every record does not copy every icon.
    void shareKnownIcon(KioskFileset &record) const;
    // The records of the state just taken, with the fingerprints of their values (in the same
    // order; a record without one, 0, is not kept). Those of earlier states are forgotten.
    void remember(const QList<KioskFileset> &filesets, const QList<quint64> &fingerprints);
    qsizetype size() const { return m_records.size(); }

    // While a scope is open, ControllerState::fromJson takes its filesets through `reuse`
    // and keeps nothing of the parsed document: texts it reads are copied, since the records
    // it makes may be taken over by many states after this one and must not keep this
    // state's document alive. Scopes nest; the innermost counts (null: no reuse).
    class Scope {
    public:
        explicit Scope(const FilesetRecordReuse *reuse);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        static const FilesetRecordReuse *current();

    private:
        const FilesetRecordReuse *m_outer;
    };

private:
    PassKeptHash<quint64, KioskFileset> m_records;
    // The icon texts of the remembered records, by revision id.
    PassKeptHash<qint64, SharedBytes> m_icons;
};

} // namespace kiosk
