// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The UI settings reader: "settings.json" in the branding directory (KIOSK_CUSTOM_DIR), read
// by getUiSettingsFromFile(), and the logo chosen from the settings.
//
// Contract checked: whatever the file holds, the reader yields settings or nothing (never
// throws), and the primary colour is always a valid colour.

#include "harness.h"

#include "data/ui_settings_file.h"

#include <QCoroTask>

using namespace kiosk;

namespace {

QString settingsDirectory()
{
    static const QString path = kiosk::fuzz::scratchDirectory();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialise(argc, argv);
    qputenv("KIOSK_CUSTOM_DIR", settingsDirectory().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kiosk::fuzz::writeScratchFile(getUiSettingsFilePath(), kiosk::fuzz::bytesOf(data, size));
    const std::optional<UiSettingsModel> settings = QCoro::waitFor(getUiSettingsFromFile());
    if (!settings)
        return 0;
    kiosk::fuzz::fuzzCheck(settings->primaryColor.isValid(), "the primary colour is not valid");
    (void)logoSourceFor(*settings);
    return 0;
}
