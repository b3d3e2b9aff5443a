// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "screens/desktop_fileset_details/fileset_details_content.h"

#include "catalog/fileset_description.h"
#include "catalog/fileset_details_sections.h"
#include "catalog/html_plain_text.h"
#include "catalog/html_rich_text.h"
#include "l10n/translate_texts.h"
#include "ui/images/icon_image_store.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kiosk {

namespace {

// The first `length` characters (one fewer where that would split a surrogate pair), and
// "…" when that is not all of it.
QString cutWithEllipsis(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}

// A value outside the three kinds gives an empty name, which hasStatus() reads as no status at
// all.
QString badgeKindName(StatusBadge::Kind kind)
{
    switch (kind) {
    case StatusBadge::Kind::information: return QStringLiteral("information");
    case StatusBadge::Kind::error: return QStringLiteral("error");
    case StatusBadge::Kind::installed: return QStringLiteral("installed");
    }
    return {};
}

} // namespace

FilesetDetailsContent::FilesetDetailsContent(const FilesetDetailsModel &model, const TranslateTexts &texts,
                                             QObject *parent)
    : QObject(parent), m_model(model), m_iconSource(iconImageSource(model))
{
    if (model.rebootMode == FilesetRebootMode::hard) {
        m_rebootIcon = QStringLiteral("assets/icons/reboot--hard.svg");
        m_rebootNotice = texts.rebootHardNotice();
    } else if (model.rebootMode == FilesetRebootMode::soft) {
        m_rebootIcon = QStringLiteral("assets/icons/reboot--soft.svg");
        m_rebootNotice = texts.rebootSoftNotice();
    }

    if (const auto badge = filesetStatusBadge(model, model.status(), texts)) {
        m_statusKind = badgeKindName(badge->kind);
        m_statusIcon = badge->iconAsset;
        m_statusText = badge->text;
    }

    const DescriptionShape shape = describeDescription(model.description);
    m_isLong = shape.isLong;
    m_isHtml = shape.isHtml;
    if (m_isHtml) {
        const QString formatted = formatHtml(model.description);
        const RichText full = convertHtmlToRichText(formatted);
        m_fullHtml = full.html;
        m_collapsedHtml = convertHtmlToRichText(kiosk::collapsedHtml(model.description)).html;
        m_readable = convertHtmlToPlainString(formatted).simplified();
        for (const RichTextLink &link : full.links)
            m_links.append(QVariantMap{{QStringLiteral("text"), link.text}, {QStringLiteral("href"), link.href}});
        m_isCut = QStringView(model.description).toUtf8().size() > maxRichTextInput;
    } else {
        m_shown = cutWithEllipsis(model.description, maxShownDescription);
        m_collapsed = cutWithEllipsis(model.description, collapsedShownLength);
        m_isCut = m_shown.size() != model.description.size();
        m_readable = m_shown;
    }

    for (const InformationItem &item : filesetInformationItems(model, texts))
        m_informationItems.append(QVariantMap{{QStringLiteral("icon"), item.iconAsset},
                                              {QStringLiteral("label"), item.label},
                                              {QStringLiteral("value"), item.value}});
}

void FilesetDetailsContent::copyDescription() const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_model.description);
}

} // namespace kiosk
