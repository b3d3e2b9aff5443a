// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_enums.h"
#include "utils/error.h"

#include <QString>

#include <optional>

namespace kiosk {

class TranslateTexts;

// getInstallationErrorMessage was asked about a status that has no sentence: a fault of
// the caller, which may only ask for the install error statuses and timeout (or a fileset
// whose dependencies decide the sentence).
class UnexpectedInstallationErrorStatus : public Error {
public:
    explicit UnexpectedInstallationErrorStatus(FilesetStatus status) : m_status(status) {}
    FilesetStatus status() const { return m_status; }
    QString typeName() const override { return QStringLiteral("UnexpectedInstallationErrorStatus"); }
    // "Unexpected installation error status FilesetStatus.<name>".
    QString toString() const override;

private:
    FilesetStatus m_status;
};

// The sentence that says why a fileset cannot be installed or why its installation
// failed, in the language of `texts`: a dependency that cannot be installed or a dependent
// fileset still installed comes first, then the status. Throws
// UnexpectedInstallationErrorStatus for a status without a sentence.
QString getInstallationErrorMessage(FilesetStatus status, std::optional<FilesetInstallability> installability,
                                    std::optional<FilesetInstallability> uninstallability,
                                    const TranslateTexts &texts);

} // namespace kiosk
