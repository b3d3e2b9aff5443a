// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "api/desktop/wire/tessd_protocol_types.h"
#include "utils/error.h"

namespace kiosk {

// An envelope of a type that needs a body ("security", a response) arrived without it.
// Printable form: "MissingMessageBody: MsgType.security without its body".
class MissingMessageBody : public Error {
public:
    explicit MissingMessageBody(MsgType type) : m_type(type) {}

    QString typeName() const override { return QStringLiteral("MissingMessageBody"); }
    QString toString() const override { return typeName() + u": " + printable(m_type) + u" without its body"; }
    MsgType type() const { return m_type; }

private:
    MsgType m_type;
};

} // namespace kiosk
