// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_home/filesets_list/fileset_item_state.h"

#include "catalog/fileset_details_sections.h"
#include "catalog/html_plain_text.h"
#include "fileset_requests/reporting/installation_error_message.h"
#include "l10n/translate.h"
#include "ui/images/icon_image_store.h"

namespace kiosk {

FilesetItemState::FilesetItemState(QObject *parent) : QObject(parent) {}

void FilesetItemState::setFilesetVariant(const QVariant &fileset)
{
    m_filesetVariant = fileset;
    setFileset(FilesetValue::fromVariant(fileset));
}

void FilesetItemState::setFileset(const FilesetValue &fileset)
{
    if (fileset.sameAs(m_fileset))
        return;
    m_fileset = fileset;
    disconnect(m_trackerConnection);
    if (const FilesetModel *model = m_fileset.get(); model && model->statusModel) {
        m_trackerConnection = connect(model->statusModel.get(), &FilesetRequest::changed, this,
                                      &FilesetItemState::updateBadges);
    }
    // Parsed once per distinct description for the whole program, not per card or refresh.
    m_plainDescription = PlainTextCache::shared().plainTextOf(m_fileset.description());
    Q_EMIT filesetChanged();
    updateBadges();
}

void FilesetItemState::updateBadges()
{
    const FilesetModel *model = m_fileset.get();
    const FilesetBadges badges = model ? filesetBadges(*model, model->status()) : FilesetBadges();
    // The reason as the status and the daemon's message give it now, in whichever language
    // shows it.
    const QString reason =
        model ? filesetFailureReason(*model, model->status(), *Translate::instance()).value_or(QString()) : QString();
    const bool changed = !(badges == m_badges && reason == m_failureReason.toString() && model);
    m_badges = badges;
    m_failed = !reason.isEmpty();
    m_failureReason = Wording();
    if (m_failed) {
        m_failureReason = Wording::composed([fileset = m_fileset, status = model->status()](const TranslateTexts &texts) {
            const FilesetModel *shown = fileset.get();
            return shown ? filesetFailureReason(*shown, status, texts).value_or(QString()) : QString();
        });
    }
    if (changed)
        Q_EMIT badgesChanged();
}

QString FilesetItemState::iconSource() const
{
    const FilesetModel *model = m_fileset.get();
    return model ? iconImageSource(*model) : QString();
}

QString FilesetItemState::iconWebAddress() const
{
    const FilesetModel *model = m_fileset.get();
    return model ? model->iconUrl().value_or(QString()) : QString();
}

QString FilesetItemState::restartIcon() const
{
    // An empty asset stays empty, so that no bare `qrc:/` address results.
    const QString asset = restartBadgeIcon(m_badges.restart);
    return asset.isEmpty() ? asset : u"qrc:/" + asset;
}

Wording FilesetItemState::restartTooltip() const
{
    switch (m_badges.restart) {
    case FilesetBadges::Restart::none: return {};
    case FilesetBadges::Restart::soft: return TextId::rebootSoftNotice;
    case FilesetBadges::Restart::hard: return TextId::rebootHardNotice;
    }
    return {};
}

QString FilesetItemState::problemIcon() const
{
    const QString asset = problemBadgeIcon(m_badges.problem);
    return asset.isEmpty() ? asset : u"qrc:/" + asset;
}

Wording FilesetItemState::problemTooltip() const
{
    const FilesetModel *model = m_fileset.get();
    if (!model || m_badges.problem == FilesetBadges::Problem::none)
        return {};
    // The badge shows only for the statuses and dependencies that have a sentence.
    return Wording::composed([status = model->status(), installability = model->installability,
                              uninstallability = model->uninstallability](const TranslateTexts &texts) {
        return getInstallationErrorMessage(status, installability, uninstallability, texts);
    });
}

} // namespace kiosk
