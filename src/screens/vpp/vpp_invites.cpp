// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/vpp/vpp_invites.h"

#include "utils/json_document.h"

#include <QJSEngine>

#include <algorithm>

namespace kiosk {

namespace {

void sortByName(QList<VppOrganization> &organizations)
{
    // Names that differ only in case compare equal and keep their incoming order: "beta", "Alpha",
    // "BETA" becomes "Alpha", "beta", "BETA".
    std::stable_sort(organizations.begin(), organizations.end(), [](const VppOrganization &a, const VppOrganization &b) {
        return QString::compare(a.organizationName, b.organizationName, Qt::CaseInsensitive) < 0;
    });
}

QVariantList toVariantList(const QList<VppOrganization> &organizations)
{
    QVariantList result;
    result.reserve(organizations.size());
    for (const VppOrganization &organization : organizations)
        result.append(QVariantMap{{QStringLiteral("organizationName"), organization.organizationName},
                                  {QStringLiteral("inviteUrl"), organization.inviteUrl}});
    return result;
}

} // namespace

const VppInvitesModel &emptyVppInvites()
{
    // Parsed on the first call only; later calls return a reference to the same object.
    static const VppInvitesModel empty = [] {
        const std::optional<JsonDocument> document = JsonDocument::parse(QByteArray(emptyVppInvitesJsonData));
        return VppInvitesModel::fromJson(document->object());
    }();
    return empty;
}

VppInvites::VppInvites(QObject *parent) : QObject(parent), m_value(emptyVppInvites())
{
    // Shared with QML through properties, never handed over to it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

VppInvites::~VppInvites() = default;

void VppInvites::sortOrganizations(VppInvitesModel &model)
{
    if (!model.organizations.isEmpty())
        sortByName(model.organizations);
    if (!model.retiredOrganizations.isEmpty())
        sortByName(model.retiredOrganizations);
}

bool VppInvites::update(VppInvitesModel model)
{
    sortOrganizations(model);
    if (model == m_value)
        return false;
    // Stored before the signal goes out, because listeners respond to it by reading the getters
    // again.
    m_value = std::move(model);
    Q_EMIT changed();
    return true;
}

QVariantList VppInvites::organizations() const
{
    return toVariantList(m_value.organizations);
}

QVariantList VppInvites::retiredOrganizations() const
{
    return toVariantList(m_value.retiredOrganizations);
}

} // namespace kiosk
