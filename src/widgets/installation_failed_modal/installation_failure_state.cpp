#include "widgets/installation_failed_modal/installation_failure_state.h"

#include "l10n/translate.h"
#include "ui/fileset_handle.h"

namespace kiosk {

namespace {

QString bold(const QString &text)
{
    // Escapes before adding the tags; the other way round the tags themselves would show as text.
    return u"<b>" + text.toHtmlEscaped() + u"</b>";
}

} // namespace

InstallationFailureState::InstallationFailureState(QObject *parent) : QObject(parent)
{
    connect(Translate::instance(), &Translate::languageChanged, this, &InstallationFailureState::translate);
}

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
    translate();
}

void InstallationFailureState::translate()
{
    m_texts = getErrorMessage(m_status, m_installability, m_uninstallability, *Translate::instance());
    // One signal covers the title, icon and retry values as well, so it must come after all of
    // them are stored.
    Q_EMIT textsChanged();
}

QString InstallationFailureState::installationFailedText() const
{
    QString text = errorTitle().toHtmlEscaped() + u' ' + bold(m_title) + u"<br><br>";
    if (showsErrorLabel())
        text += bold(Translate::instance()->errorLabel()) + u' ';
    return text + description().toHtmlEscaped();
}

QString InstallationFailureState::installationFailedPlainText() const
{
    // Nothing is escaped here, since a screen reader would read the entities aloud.
    QString text = errorTitle() + u' ' + m_title + u"\n\n";
    if (showsErrorLabel())
        text += Translate::instance()->errorLabel() + u' ';
    return text + description();
}

QString InstallationFailureState::vppLicenseText() const
{
    return bold(m_title) + u' ' + description().toHtmlEscaped() + u"<br><br>" + note().toHtmlEscaped();
}

QString InstallationFailureState::vppLicensePlainText() const
{
    return m_title + u' ' + description() + u"\n\n" + note();
}

} // namespace kiosk
