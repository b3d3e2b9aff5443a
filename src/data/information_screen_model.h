#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kiosk {

// The organization that manages the device, as the information screen shows it.
struct InformationScreenModel {
    QString organizationName;
    QString organizationShortName;
    QString organizationAddress;
    QString organizationEmail;
    QString organizationPhone;
    QString mdmServerHost;
    std::optional<QDateTime> lastVerified; // local time

    bool isEmpty() const
    {
        return organizationName.isEmpty() && organizationShortName.isEmpty() && organizationAddress.isEmpty()
            && organizationEmail.isEmpty() && organizationPhone.isEmpty() && mdmServerHost.isEmpty() && !lastVerified;
    }

    friend bool operator==(const InformationScreenModel &, const InformationScreenModel &) = default;
};

} // namespace kiosk
