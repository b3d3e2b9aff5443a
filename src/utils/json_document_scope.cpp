// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "utils/json_document_scope.h"

#include <functional>

namespace kiosk::json {

namespace {

thread_local const DocumentScope *innermost = nullptr;

// The size of a document's string buffer, as simdjson 3 allocates it for its capacity (see
// document::allocate): the bound that keeps a text of another document from passing as ours.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3, "check stringCapacity against simdjson's document::allocate");
size_t stringCapacity(const simdjson::dom::document &document)
{
    return SIMDJSON_ROUNDUP_N(5 * document.capacity() / 3 + simdjson::SIMDJSON_PADDING, 64);
}

} // namespace

DocumentScope::DocumentScope(std::shared_ptr<const simdjson::dom::document> document)
    : m_document(std::move(document)), m_outer(innermost)
{
    if (m_document && m_document->string_buf) {
        m_begin = reinterpret_cast<const char *>(m_document->string_buf.get());
        m_end = m_begin + stringCapacity(*m_document);
    }
    innermost = this;
}

DocumentScope::~DocumentScope()
{
    innermost = m_outer;
}

const DocumentScope *DocumentScope::current()
{
    return innermost;
}

std::optional<SharedBytes> DocumentScope::share(std::string_view text) const
{
    // Compared as addresses of unrelated objects, which only std::less orders reliably.
    const std::less<const char *> before;
    if (!m_begin || before(text.data(), m_begin) || before(m_end, text.data() + text.size()))
        return std::nullopt;
    return SharedBytes::slice(m_document, QByteArrayView(text.data(), qsizetype(text.size())));
}

} // namespace kiosk::json
