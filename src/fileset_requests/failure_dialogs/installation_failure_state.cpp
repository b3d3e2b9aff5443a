// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "fileset_requests/failure_dialogs/installation_failure_state.h"

#include "api/server_api.h"
#include "api/state_records.h"
#include "l10n/translate.h"
#include "services/package_info_plus_service.h"
#include "services/service_registry.h"
#include "fileset_requests/reporting/fileset_handle.h"
#include "ui/snack_bar/snack_bar_queue.h"
#include "utils/async/within_limit.h"
#include "utils/logging.h"
#include "fileset_requests/failure_dialogs/failure_details.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSysInfo>

namespace kiosk {

namespace {

QString bold(const QString &text)
{
    return u"<b>" + text.toHtmlEscaped() + u"</b>";
}

} // namespace

InstallationFailureState::InstallationFailureState(QObject *parent) : QObject(parent) {}

void InstallationFailureState::setFileset(FilesetHandle *fileset)
{
    if (m_fileset == fileset)
        return;
    if (m_fileset)
        disconnect(m_fileset, &FilesetHandle::titleChanged, this, nullptr);
    m_fileset = fileset;
    // A report that takes in more filesets names them too.
    if (fileset)
        connect(fileset, &FilesetHandle::titleChanged, this, [this] {
            if (m_complete)
                takeSnapshot();
        });
    Q_EMIT filesetChanged();
    if (m_complete)
        takeSnapshot();
}

void InstallationFailureState::componentComplete()
{
    m_complete = true;
    takeSnapshot();
}

void InstallationFailureState::takeSnapshot()
{
    if (!m_fileset)
        return;
    const FilesetModelBase &model = m_fileset->model();
    m_title = m_fileset->title();
    m_iconSource = m_fileset->iconSource();
    m_iconUrl = m_fileset->iconUrl();
    m_status = model.status();
    m_installability = model.installability;
    m_uninstallability = model.uninstallability;
    m_offersRetry = isRetryStatus(m_status, m_installability, m_uninstallability);
    m_filesetId.reset();
    m_daemonError.reset();
    if (ServerApi *api = ServiceRegistry::hasCurrent() ? ServiceRegistry::current().find<ServerApi>() : nullptr) {
        if (const std::optional<ControllerState> &state = api->controllerState()) {
            for (const KioskFileset &record : state->fileset) {
                if (record.filesetRevisionId == model.filesetRevisionId) {
                    m_filesetId = record.filesetId;
                    m_daemonError = record.errorMessage;
                    break;
                }
            }
        }
    }
    m_hasSnapshot = true;
    Q_EMIT textsChanged();
}

void InstallationFailureState::copyDetails()
{
    [](QPointer<InstallationFailureState> self) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->copyDetailsNow();
        } catch (const std::exception &error) {
            logger().w(QStringLiteral("The details could not be copied"), &error);
        }
    }(this);
}

QCoro::Task<void> InstallationFailureState::copyDetailsNow()
{
    if (m_copying)
        co_return;
    m_copying = true;
    const QPointer<InstallationFailureState> self(this);
    QString daemonVersion;
    ServerApi *api = ServiceRegistry::hasCurrent() ? ServiceRegistry::current().find<ServerApi>() : nullptr;
    if (api && api->socketConnected()) {
        QString why;
        const std::optional<DesktopInformationModel> information =
            co_await withinLimit(api->getDesktopGeneralInformation(api->newCancelToken()), std::chrono::seconds(2), &why);
        if (!self)
            co_return;
        if (information)
            daemonVersion = information->version;
    }
    FailureDetails details;
    details.title = m_title;
    details.filesetId = m_filesetId;
    details.filesetRevisionId = m_fileset ? m_fileset->filesetRevisionId() : -1;
    details.status = filesetStatusName(m_status);
    details.statusText = description().toString();
    details.daemonError = m_daemonError;
    details.time = QDateTime::currentDateTime();
    details.kioskVersion = PackageInfoPlusService::builtVersion() + QStringLiteral(" (build ")
        + QString::fromLatin1(PackageInfoPlusService::buildNumber) + u')';
    details.daemonVersion = daemonVersion;
    details.deviceName = QSysInfo::machineHostName();
    m_copied = failureDetailsText(details);
    m_copying = false;
    if (QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr)
        clipboard->setText(m_copied);
    SnackBarQueue::instance()->showSuccess(Translate::instance()->detailsCopied());
    Q_EMIT detailsCopied();
}

Wording InstallationFailureState::worded(Compose compose) const
{
    if (!m_hasSnapshot)
        return {};
    return Wording::composed([compose, facts = Facts{m_title, m_status, m_installability, m_uninstallability}](
                                 const TranslateTexts &language) {
        const std::optional<InstallationFailureTexts> texts =
            getErrorMessage(facts.status, facts.installability, facts.uninstallability, language);
        return texts ? compose(facts, *texts, language) : QString();
    });
}

QString InstallationFailureState::errorTitleOf(const Facts &, const InstallationFailureTexts &texts, const TranslateTexts &)
{
    return texts.title;
}

QString InstallationFailureState::descriptionOf(const Facts &, const InstallationFailureTexts &texts,
                                                const TranslateTexts &)
{
    return texts.description;
}

QString InstallationFailureState::noteOf(const Facts &, const InstallationFailureTexts &texts, const TranslateTexts &)
{
    return texts.note.value_or(QString());
}

QString InstallationFailureState::installationFailedTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                                           const TranslateTexts &language)
{
    QString text = texts.title.toHtmlEscaped() + u' ' + bold(facts.title) + u"<br><br>";
    if (facts.status != FilesetStatus::installationError)
        text += bold(language.errorLabel()) + u' ';
    return text + texts.description.toHtmlEscaped();
}

QString InstallationFailureState::installationFailedPlainTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                                                const TranslateTexts &language)
{
    QString text = texts.title + u' ' + facts.title + u"\n\n";
    if (facts.status != FilesetStatus::installationError)
        text += language.errorLabel() + u' ';
    return text + texts.description;
}

QString InstallationFailureState::vppLicenseTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                                   const TranslateTexts &)
{
    return bold(facts.title) + u' ' + texts.description.toHtmlEscaped() + u"<br><br>"
        + texts.note.value_or(QString()).toHtmlEscaped();
}

QString InstallationFailureState::vppLicensePlainTextOf(const Facts &facts, const InstallationFailureTexts &texts,
                                                        const TranslateTexts &)
{
    return facts.title + u' ' + texts.description + u"\n\n" + texts.note.value_or(QString());
}

} // namespace kiosk
