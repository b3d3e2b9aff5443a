// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <exception>

namespace kiosk {

// Base of the program's own exception families. It gives every error a type name and a
// printable form for log entries, and an optional cause that is logged after it.
class Error : public std::exception {
public:
    ~Error() override = default;

    // The type name written in "### <type>: <printable>" log lines.
    virtual QString typeName() const = 0;
    // The printable form, as the user or a log reader sees it.
    virtual QString toString() const = 0;
    // The error that caused this one, if any.
    virtual std::exception_ptr cause() const { return {}; }
    // An optional stack trace carried by the error itself.
    virtual QString stackTrace() const { return {}; }

    const char *what() const noexcept override;

private:
    mutable QByteArray m_what;
};

} // namespace kiosk
