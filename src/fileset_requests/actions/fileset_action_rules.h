// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "models/fileset_action_model.h"
#include "models/fileset_enums.h"
#include "models/fileset_model.h"

#include <QList>

namespace kiosk {

class TranslateTexts;

// The further actions a fileset's menu can offer.
enum class SplitActionKind { goToAppStore, reinstall };

// What an action group shows for one fileset, before any colour is chosen.
struct FilesetActionView {
    enum class Kind {
        // Nothing at all (a fileset whose status is not known yet).
        none,
        // One action button, maybe with a menu.
        action,
        // A small progress indicator and "Requesting...": a request is being sent.
        requesting,
    };
    // What pressing the button does; none for a disabled button.
    enum class Press { none, install, confirmUninstall };

    Kind kind = Kind::none;
    Press press = Press::none;
    // Label and icon; colours are left to the view (see outlined and iconOnPrimary).
    FilesetActionModel model;
    bool isSecondary = false;
    // Drawn outlined: text, icon and border in the dark text colour on the surface colour
    // (Uninstall). Otherwise the theme's button colours.
    bool outlined = false;
    // The icon is tinted with the on-primary colour (an enabled Install); otherwise with the
    // dark text colour.
    bool iconOnPrimary = false;
    QList<SplitActionKind> menu;
};

// The menu of further actions for a group that shows `status`; `currentStatus` is the
// fileset's own (its tracker's) status. Empty unless `showSplitActions`.
QList<SplitActionKind> splitActionKinds(FilesetStatus status, FilesetStatus currentStatus,
                                        const FilesetModelBase &fileset, bool showSplitActions);

// The first matching row of the action table for a group that shows `status` while the
// connection is (or is not) up.
FilesetActionView chooseFilesetAction(FilesetStatus status, FilesetStatus currentStatus, bool connected,
                                      const FilesetModelBase &fileset, bool showIcons, bool showSplitActions,
                                      const TranslateTexts &texts);

// The details screen's own buttons beside the group.
bool showsReinstallButton(const FilesetModelBase &fileset, FilesetStatus currentStatus);
bool showsAppStoreButton(const FilesetModelBase &fileset);
// The App Store link of a VPP item; none when it has none (or is no VPP item).
std::optional<QString> appStoreLink(const FilesetModelBase &fileset);

QString splitActionLabel(SplitActionKind kind, const TranslateTexts &texts);
QString splitActionIcon(SplitActionKind kind);

} // namespace kiosk
