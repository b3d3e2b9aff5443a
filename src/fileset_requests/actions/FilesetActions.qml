// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

import Tessaro.Kiosk
import QtQuick
import QtQuick.Controls

// The action group of one fileset: the one action that fits its status (Install,
// Uninstall, Requested, Uninstalling..., or "Requesting..." while a request is being sent),
// with a menu of further actions in the list, and a thin progress bar under "Requested"
// while the daemon reports how far the download is, and under it in words what the daemon
// reports ("Downloading 30 %", "Installing…", "Waiting…"). FilesetActionsState decides all of it
// and runs the requests.
//
//   FilesetActions {
//       fileset: model.fileset              // a FilesetModel (the list's role, the details screen's entry)
//       showIcons: true; compact: false
//       showSplitActions: true              // the catalog card; false on the details screen
//       showDetailsButtons: false           // true: Reinstall and Go to App Store beside the group
//       onDeviceLocked: ...
//   }
//
// A press anywhere on the group stays with it: a tap on a disabled button does not reach
// what the group stands on (a card does not open its details).
Item {
    id: group
    objectName: "filesetActions"

    property var fileset
    property bool showIcons: true
    property bool compact: false
    property bool showSplitActions: true
    property bool showDetailsButtons: false
    // What the buttons act on and why the main one cannot be pressed, for screen readers.
    property string subject
    property string disabledReason
    // Whether Tab reaches the buttons (a list reaches only those of the card it is on).
    property bool keyboardReachable: true
    readonly property FilesetActionsState state: actions

    signal deviceLocked()
    // The keyboard focus was on a button that a press made disabled or replaced.
    signal focusDropped()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        // Taken, and nothing done with it.
        onPressed: (mouse) => mouse.accepted = true
    }

    FilesetActionsState {
        id: actions
        fileset: group.fileset
        showIcons: group.showIcons
        compact: group.compact
        showSplitActions: group.showSplitActions
        onDeviceLocked: group.deviceLocked()
    }

    Row {
        id: row
        spacing: 8

        Column {
            spacing: 4

            // The parts a card shows rarely are made only while shown.
            Loader {
                active: actions.kind === "requesting"
                visible: active
                sourceComponent: Item {
                    objectName: "requestingIndicator"
                    width: group.compact ? 84 : 140
                    height: 32
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Translate.texts.wording(actions.label)
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        BusyIndicator {
                            // Progress is drawn in the brand colour (the style would draw it grey).
                            palette.dark: Theme.progressIndicator
                            width: 16
                            height: 16
                            padding: 0
                            running: true
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.ignored: true
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translate.texts.wording(actions.label)
                            font: Theme.bodyMedium
                            color: Theme.colorScheme.onSurface
                        }
                    }
                }
            }

            FilesetAction {
                id: mainAction
                objectName: "filesetAction"
                visible: actions.kind === "action"
                label: Translate.texts.wording(actions.label)
                iconSource: actions.iconSource
                // On the primary colour the icon takes the button's text colour (on-primary, or
                // dark on a brand colour too light for white).
                iconColor: actions.iconSource.length === 0 ? undefined
                           : actions.iconOnPrimary ? Theme.raisedButtonForeground : Theme.customColors.textDark
                foregroundColor: actions.outlined ? Theme.customColors.textDark : undefined
                backgroundColor: actions.outlined ? Theme.colorScheme.surface : undefined
                borderColor: actions.outlined ? Theme.customColors.textDark : undefined
                compact: group.compact
                isSecondary: actions.isSecondary
                pressable: actions.enabled
                // The entries with their labels in the current language.
                splitActions: actions.splitActions.map(entry => ({
                    label: Translate.texts.wording(entry.label), iconSource: entry.iconSource
                }))
                subject: group.subject
                disabledReason: group.disabledReason
                keyboardReachable: group.keyboardReachable
                onActivated: actions.press()
                onSplitActionChosen: (index) => actions.chooseSplitAction(index)
                onFocusDropped: group.focusDropped()
            }

            Loader {
                active: actions.showProgress
                visible: active
                sourceComponent: ProgressBar {
                    id: progress
                    objectName: "installProgress"
                    visible: actions.showProgress
                    width: mainAction.width
                    height: 4
                    from: 0
                    to: 1
                    value: actions.progress
                    padding: 0
                    Accessible.role: Accessible.ProgressBar
                    // Qt 6.4 gives a progress bar no value for screen readers: the name says it.
                    Accessible.name: Translate.texts.wording(actions.progressText)
                    background: Rectangle {
                        implicitHeight: 4
                        radius: 2
                        // Tinted, so the track shows on a hovered card too.
                        color: Qt.rgba(Theme.progressIndicator.r, Theme.progressIndicator.g, Theme.progressIndicator.b, 0.2)
                    }
                    contentItem: Item {
                        implicitHeight: 4
                        Rectangle {
                            width: progress.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: Theme.progressIndicator
                        }
                    }
                }
            }

            // What the daemon reports of a requested installation, in words.
            Loader {
                active: actions.showsProgressText
                visible: active
                sourceComponent: Text {
                    objectName: "installProgressText"
                    width: mainAction.width
                    text: Translate.texts.wording(actions.progressText)
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    // Two lines rather than an elided figure ("Wird heruntergeladen 50 %").
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: Theme.bodySmall
                    color: Theme.colorScheme.onSurface
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        // The details screen's own buttons.
        Loader {
            active: group.showDetailsButtons
            visible: active
            sourceComponent: Row {
                spacing: 8
                FilesetAction {
                    objectName: "detailsReinstall"
                    visible: group.showDetailsButtons && actions.showReinstallButton
                    label: Translate.reinstallButton
                    iconSource: "qrc:/assets/icons/reset.svg"
                    iconColor: Theme.customColors.textDark
                    foregroundColor: Theme.customColors.textDark
                    backgroundColor: Theme.colorScheme.surface
                    borderColor: Theme.customColors.textDark
                    fixedSize: Qt.size(140, 32)
                    subject: group.subject
                    onActivated: actions.pressReinstall()
                }
                FilesetAction {
                    objectName: "detailsGoToAppStore"
                    visible: group.showDetailsButtons && actions.showAppStoreButton
                    label: Translate.goToAppStore
                    iconSource: "qrc:/assets/icons/reset2.svg"
                    iconColor: Theme.customColors.textDark
                    foregroundColor: Theme.customColors.textDark
                    backgroundColor: Theme.colorScheme.surface
                    borderColor: Theme.customColors.textDark
                    fixedSize: Qt.size(175, 32)
                    subject: group.subject
                    onActivated: actions.pressGoToAppStore()
                }
            }
        }
    }
}
