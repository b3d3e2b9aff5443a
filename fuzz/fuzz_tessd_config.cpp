// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

// The daemon configuration reader, binary and XML property lists, through the path the
// program uses: the file named by KIOSK_TESSD_CONFIG, read by TessdConfigurationServiceMac.
//
// Contract checked: whatever the file holds, getConfiguration() yields a record (the
// defaults, or the file's values with per-key defaults) and throws nothing; reading the
// same file twice gives the same record.

#include "harness.h"

#include "services/app_configuration/desktop/tessd_configuration_service_mac.h"

#include <QCoroTask>

using namespace kiosk;

namespace {

QString configurationPath()
{
    static const QString path = kiosk::fuzz::scratchDirectory() + QStringLiteral("/tessd.plist");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kiosk::fuzz::initialise(argc, argv);
    qputenv("KIOSK_TESSD_CONFIG", configurationPath().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kiosk::fuzz::writeScratchFile(configurationPath(), kiosk::fuzz::bytesOf(data, size));
    TessdConfigurationServiceMac reader;
    const TessdAppConfiguration first = QCoro::waitFor(reader.getConfiguration());
    const TessdAppConfiguration second = QCoro::waitFor(reader.getConfiguration());
    kiosk::fuzz::fuzzCheck(first == second, "two reads of one file differ");
    return 0;
}
