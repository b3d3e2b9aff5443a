// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The controller states the receive-path benchmarks send: filesets with every key the daemon
// sends, distinct random icons of a given size and descriptions of about 8 KB.

#include <QByteArray>
#include <QRandomGenerator>
#include <QtEndian>

#include <functional>
#include <vector>

namespace benchcorpus {

// One fileset with every key the daemon sends. `statusTime` is written with a fixed width so
// that successive states keep their size and their layout.
inline QByteArray filesetJson(int index, const QByteArray &icon, const QByteArray &description, qint64 statusTime,
                       const char *status)
{
    QByteArray json;
    json.reserve(icon.size() + description.size() + 1024);
    // Icon, description and status go in unescaped, so they must hold no quotes, backslashes or
    // control characters. The time is padded to 12 digits behind a leading 1, since a JSON number
    // may not start with 0: 1700000000 becomes 1001700000000. The width stays at 13 for
    // non-negative times of up to 12 digits. The dependency names the next fileset's revision and
    // wraps at 1000, so index 999 points back to 200000.
    json += "{\"filesetId\":" + QByteArray::number(100000 + index) + ",\"filesetRevisionId\":"
        + QByteArray::number(200000 + index) + ",\"status\":\"" + status + "\",\"statusTime\":"
        + QByteArray::number(statusTime).rightJustified(12, '0').prepend("1") + ",\"progress\":0.0,\"version\":3"
        + ",\"downloadCount\":12,\"package\":true,\"update\":false,\"isVpp\":" + (index % 7 == 0 ? "true" : "false")
        + ",\"kioskInfo\":{\"categoryId\":" + QByteArray::number(index % 12) + ",\"title\":\"Application number "
        + QByteArray::number(index) + "\",\"iconData\":\"" + icon + "\",\"description\":\"" + description
        + "\",\"rating\":4.5,\"itunesStoreUrl\":null,\"filesetType\":\"TypeNormalFileset\",\"mdmIconId\":"
        + QByteArray::number(index) + ",\"publisher\":\"Example Publisher\",\"releaseDate\":\"2024-03-01T10:00:00Z\""
        + ",\"version\":\"2.4." + QByteArray::number(index) + "\",\"size\":{\"value\":" + QByteArray::number(1048576 + index)
        + ",\"displayValue\":\"1 MB\"}},\"errorMessage\":null,\"packageUninstallable\":true,"
          "\"installability\":\"Installable\",\"uninstallability\":\"Uninstallable\",\"reinstallability\":\"Reinstallable\","
          "\"rebootMode\":\"None\",\"dependencies\":[{\"filesetRevisionId\":"
        + QByteArray::number(200000 + (index + 1) % 1000) + ",\"version\":1,\"filesetId\":null}],"
          "\"dependentFilesetInstalled\":false,\"licenseAssignment\":\"kAssignLicenseToUser\",\"rebootDeadlineDate\":null,"
          "\"triggerAssociationId\":null,\"distance\":0}";
    return json;
}

// Parallel vectors: entry i of both belongs to fileset i, and statePayload takes its count from
// the icons alone, so both must have the same length.
struct Corpus {
    std::vector<QByteArray> icons;
    std::vector<QByteArray> descriptions;
};

inline Corpus makeCorpus(int filesets, int iconBytes)
{
    Corpus corpus;
    // The fixed seed gives the same icons on every run, which keeps runs comparable.
    QRandomGenerator random(7);
    for (int i = 0; i < filesets; ++i) {
        // Base64 of random bytes: every icon distinct, as on a real catalog.
        QByteArray raw(iconBytes * 3 / 4, Qt::Uninitialized);
        // Base64 turns 3 bytes into 4 characters: for 20000 icon bytes, 15000 raw bytes are filled
        // as 3750 words.
        random.fillRange(reinterpret_cast<quint32 *>(raw.data()), raw.size() / 4);
        corpus.icons.push_back(raw.toBase64());
        QByteArray description;
        // The 73-byte sentence is repeated until the limit is reached, giving 8468 bytes; the
        // index appended afterwards makes each description distinct.
        while (description.size() < 8400)
            description += "A description paragraph of the application, with its features and notes. ";
        description += QByteArray::number(i);
        corpus.descriptions.push_back(description);
    }
    return corpus;
}

// A controller state of the corpus's filesets: each with `statusTime` and with INSTALLED
// where `installed(index)` says so (else NOT_INSTALLED).
inline QByteArray statePayload(const Corpus &corpus, qint64 statusTime, const std::function<bool(int)> &installed)
{
    QByteArray state = "{\"msgType\":\"controllerState\",\"controllerState\":{\"fileset\":[";
    // Room for a 20 KB icon, its description and the remaining keys; larger icons only make the
    // buffer grow.
    state.reserve(qsizetype(corpus.icons.size()) * 30000 + 4096);
    for (size_t i = 0; i < corpus.icons.size(); ++i) {
        if (i)
            state += ',';
        // INSTALLED is four bytes shorter than NOT_INSTALLED, so two states have equal length only
        // if equally many filesets are installed.
        state += filesetJson(int(i), corpus.icons[i], corpus.descriptions[i], statusTime,
                             installed(int(i)) ? "INSTALLED" : "NOT_INSTALLED");
    }
    state += "],\"shouldReboot\":false,\"statusText\":\"Idle\",\"progress\":0.0,\"message\":null,"
             "\"messageDetail\":null,\"categoryResponse\":{\"categories\":[";
    // Ids 0 to 11 cover every categoryId that filesetJson writes, which is the index modulo 12.
    for (int c = 0; c < 12; ++c)
        state += (c ? "," : "") + QByteArray("{\"id\":") + QByteArray::number(c) + ",\"parentId\":0,\"name\":\"Category "
            + QByteArray::number(c) + "\"}";
    state += "]},\"itunesVppUrl\":null,\"allowUserDataCollection\":true,\"profiles\":[],\"connected\":true,"
             "\"inventorySettings\":{\"host\":\"inventory.example\",\"serverSslPort\":443,\"sharedSecret\":\"s\"},"
             "\"mdmSettings\":null,\"vppOrganizationName\":null,\"ignoreProfilesInfo\":false,\"lockedStatus\":false,"
             "\"enrolled\":true,\"softRebootDeadline\":null,\"forcedRebootDeadline\":null,\"deviceId\":\"dev-1\","
             "\"trackingState\":\"Tracked\"}}";
    return state;
}

inline QByteArray frameOf(const QByteArray &payload)
{
    // The header is the payload's length in big-endian order, not counting its own four bytes: 258
    // bytes give 00 00 01 02.
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<qint32>(qint32(payload.size()), frame.data());
    return frame + payload;
}

} // namespace benchcorpus
