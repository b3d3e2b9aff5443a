#pragma once

#include <QString>

namespace kiosk {

// The organization's texts for a locked or missing device.
struct OrganizationInformationModel {
    QString lostModeMessage;
    QString lostModeFootnote;
    QString phone;

    friend bool operator==(const OrganizationInformationModel &, const OrganizationInformationModel &) = default;
};

} // namespace kiosk
