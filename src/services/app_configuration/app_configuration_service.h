// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "services/app_configuration/desktop/tessd_app_configuration.h"

#include <QCoroTask>
#include <QObject>

namespace kiosk {

// A source of daemon configuration records.
//
// getConfiguration() never fails because of what the source holds: every read problem
// ends in defaults (whole or per key). onUpdate is emitted with a freshly read record for
// every relevant change of the source; it does not repeat the record that was current when
// a listener connected, so a listener that needs that one asks getConfiguration() itself.
// Sources that watch something start watching when the first receiver connects to
// onUpdate and stop when the last one has gone.
class AppConfigurationService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AppConfigurationService() override = default;

    virtual QCoro::Task<TessdAppConfiguration> getConfiguration() = 0;

Q_SIGNALS:
    void onUpdate(const kiosk::TessdAppConfiguration &configuration);
};

} // namespace kiosk
