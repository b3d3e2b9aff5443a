// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "services/app_configuration/desktop/tessd_app_configuration.h"

namespace kiosk {

const TessdAppConfiguration &defaultConfiguration()
{
    static const TessdAppConfiguration defaults;
    return defaults;
}

} // namespace kiosk
