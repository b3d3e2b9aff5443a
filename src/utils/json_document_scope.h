// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "utils/shared_bytes.h"

#include <simdjson.h>

#include <memory>
#include <optional>
#include <string_view>

namespace kiosk::json {

// Lets the texts read from one parsed document share its memory instead of being copied.
//
// A parsed object is only valid as long as its document; a record read from it normally
// copies what it keeps. While a scope lives, json::toSharedBytes turns a text that lies in
// this document's string memory into a slice that keeps the document alive. The reader of
// received frames opens one around the delivery of each message, so a slot that reads the
// message into records gets slices without knowing where the message came from. Scopes nest;
// the innermost one counts. One thread's scopes are not seen by another.
class DocumentScope {
public:
    explicit DocumentScope(std::shared_ptr<const simdjson::dom::document> document);
    ~DocumentScope();
    DocumentScope(const DocumentScope &) = delete;
    DocumentScope &operator=(const DocumentScope &) = delete;

    // The innermost scope of this thread, or null.
    static const DocumentScope *current();

    // A slice of the document for `text`, or nothing when `text` does not lie in the
    // document's string memory (it came from another document).
    std::optional<SharedBytes> share(std::string_view text) const;

private:
    std::shared_ptr<const simdjson::dom::document> m_document;
    const char *m_begin = nullptr;
    const char *m_end = nullptr;
    const DocumentScope *m_outer = nullptr;
};

} // namespace kiosk::json
