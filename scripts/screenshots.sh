#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Screenshots of the kiosk's window against a fresh tessd-sim under a virtual display, for
# every screen size and language, one PNG per scene:
#
#   scripts/screenshots.sh [OUT_DIR]        (default: build/screenshots)
#
# Builds the kiosk and the simulator first (scripts/configure.sh), then for each size and
# language starts the simulator and the kiosk (scripts/run-with-sim.sh) under Xvfb, makes
# the window fill the screen and runs the scenes in order, each writing
# OUT_DIR/<scene>_<language>_<size>.png. The simulator is put back after each scene. The
# scenes of BRANDED_SCENES run afterwards in a kiosk of their own, started with a branding
# file (KIOSK_CUSTOM_DIR) that names featured filesets.
#
# Environment:
#   BUILD_DIR           the build directory (default: build)
#   SCREENSHOT_SIZES    screen sizes (default: "1280x800 1920x1080")
#   SCREENSHOT_LANGS    languages (default: "en de fr")
#   SCREENSHOT_SCENES   scenes to run (default: all of SCENES below, in that order)
#   SCREENSHOT_NO_BUILD set to 1 to use the build directory as it is
#   SCREENSHOT_PLATFORM the kiosk's target platform (default: macos, which has the VPP
#                       invitations button; linux or windows leave it out)
#
# Each run has a session bus of its own (dbus-run-session) with a notification daemon
# (dunst), so the desktop notifications of the notification scene can be seen and clicked.
#
# The scene "wayland" runs a kiosk of its own in weston's headless compositor (skipped with a
# message where weston is missing).
#
# Adding a scene: write a function scene_<name> below and add <name> to SCENES. A scene
# drives the running kiosk with the helpers `sim_ctl COMMAND...` (the simulator's control
# commands), `key KEYS...` and `type_text TEXT` (xdotool, to the kiosk's window),
# `click X Y`, `settle [SECONDS]` (let the window catch up), `since_start SECONDS` (wait
# until the kiosk has run that long), and takes its pictures with
# `shot [SUFFIX]`. It leaves the kiosk and the simulator as it found them.
set -euo pipefail
cd "$(dirname "$0")/.."

SCENES=(home search filters categories no-results search-category install install-all uninstall
  licences more-options lock missing link-down unenrol drop information information-link-down
  information-unenrol information-http-500 information-http-423 information-lock notification vpp
  details featured wayland focus-rings)

# Scenes that need the branding file to hold featured filesets: run in a kiosk of their own,
# started with KIOSK_CUSTOM_DIR pointing at such a file (the others see no branding file).
BRANDED_SCENES=" featured "
FEATURED_SETTINGS='{"featured_fileset_ids": [401, 112, 303, 201]}'

# ---- Scenes ---------------------------------------------------------------------------------

scene_home() {
  shot
}

scene_search() {
  key ctrl+f
  type_text "office"
  settle 1
  shot
  key Escape
  settle 1
}

scene_filters() {
  # The type drop-down opened from the keyboard: search field, Tab, Space.
  key ctrl+f Tab space
  settle 1
  shot
  key Escape Escape
  settle 1
}

scene_categories() {
  # The category tree by keyboard: to the fourth row, opened, its first child selected
  # (past the filters and the invitations button of the platforms that have one).
  key ctrl+f Tab Tab
  if [ "${SCREENSHOT_PLATFORM:-macos}" = macos ]; then key Tab; fi
  key Tab Down Down Down Right
  settle 1
  key Right Return
  settle 1
  shot
  key Home Return Down Down Down Left
  settle 1
}

# Development selected in the sidebar (its fourth row, 40 high from 81), for the scenes
# below; the desktop's notifications are closed first, as they would cover the list.
select_development() {
  dunstctl close-all
  click 110 221
  settle 1.5
}
back_to_all_categories() {
  key ctrl+f Escape
  click 110 101
  settle 1.5
}

scene_search-category() {
  # A search in a category says where it looked; titles first, then publishers and
  # descriptions. Then a title of another category: the no-results view offers all.
  select_development
  key ctrl+f
  type_text "run"
  settle 1.5
  shot
  key ctrl+a
  type_text "paint"
  dunstctl close-all
  settle 1.5
  shot none-here
  back_to_all_categories
}

scene_no-results() {
  key ctrl+f
  type_text "zzzz"
  settle 1
  shot
  key ctrl+f Escape
  settle 1
}

# Searches for one fileset and moves the keyboard focus to its card (the first card comes
# after the search field, its clear button, the two filters, the invitations button of the
# platforms that have one, the category tree and the Device Info row).
focus_only_card() {
  key ctrl+f
  type_text "$1"
  settle 1
  key Tab Tab Tab Tab Tab Tab
  if [ "${SCREENSHOT_PLATFORM:-macos}" = macos ]; then key Tab; fi
}

scene_install() {
  # A package: Requested, the download's progress bar, then installed.
  focus_only_card "Brewline"
  key Tab Return
  settle 0.4
  shot requested
  settle 1.6
  shot downloading
  settle 4
  shot installed
  sim_ctl set-status 1112 NOT_INSTALLED
  key ctrl+f Escape
  settle 2
}

scene_install-all() {
  # Install All above the list of a category, its confirmation, then every card requested.
  select_development
  shot
  local width=${CURRENT_SIZE%x*}
  click $((width - 110)) 86
  settle 1
  shot confirm
  key Tab Return
  settle 1.5
  shot requested
  for id in 1106 1108 1109 1110 1112; do sim_ctl set-status "$id" NOT_INSTALLED; done
  back_to_all_categories
}

scene_featured() {
  # The branding's featured filesets head the list of all categories.
  dunstctl close-all
  settle 0.5
  shot
}

scene_uninstall() {
  focus_only_card "Mailcove"
  key Tab Return
  settle 1
  shot confirm
  # From Cancel to Uninstall.
  key Tab Return
  settle 0.5
  shot uninstalling
  settle 3
  sim_ctl set-status 1121 INSTALLED
  key ctrl+f Escape
  settle 2
}

scene_licences() {
  # An App Store app the daemon fails for want of licences: the failure dialog.
  focus_only_card "Sketchnote"
  key Tab Return
  settle 3
  shot
  key Escape
  sim_ctl set-status 1402 NOT_INSTALLED
  key ctrl+f Escape
  settle 2
}

scene_more-options() {
  # The split button's menu opened from the keyboard.
  focus_only_card "Budgetbee"
  key Tab Tab Menu
  settle 1
  shot
  key Escape
  key ctrl+f Escape
  settle 1
}

# The keyboard's focus ring on each kind of control, one picture each: the search field, an
# icon button (clear), a drop-down, the category tree, the sidebar row, a card, the two parts
# of a split button and its menu, a filled button (Install), a dialog's button, and on the
# details screen an outlined button (Uninstall) and Back.
scene_focus-rings() {
  key ctrl+f
  type_text "Budgetbee"
  settle 1
  shot search-field
  key Tab
  settle 0.3
  shot icon-button
  key Tab
  settle 0.3
  shot drop-down
  key Tab
  if [ "${SCREENSHOT_PLATFORM:-macos}" = macos ]; then
    key Tab
    settle 0.3
    shot invitations-button
  fi
  key Tab
  settle 0.3
  shot tree
  key Tab
  settle 0.3
  shot sidebar-row
  key Tab
  settle 0.3
  shot card
  key Tab
  settle 0.3
  shot split-button
  key Tab
  settle 0.3
  shot split-button-menu-part
  key Menu Down
  settle 0.5
  shot menu-entry
  key Escape
  key ctrl+f Escape
  settle 1
  focus_only_card "Brewline"
  key Tab
  settle 0.3
  shot filled-button
  key ctrl+f Escape
  settle 1
  focus_only_card "Mailcove"
  key Tab Return
  settle 1
  key Tab
  settle 0.3
  shot dialog-button
  key Escape
  settle 1
  key ctrl+f Escape
  settle 1
  focus_only_card "Mailcove"
  key Return
  settle 2
  key Tab
  settle 0.3
  shot outlined-button
  key shift+Tab
  settle 0.3
  shot back-button
  key Escape
  key ctrl+f Escape
  settle 1
}

scene_lock() {
  sim_ctl lock
  settle 3
  shot
  sim_ctl unlock
  settle 3
}

scene_missing() {
  sim_ctl missing
  settle 3
  shot
  sim_ctl found
  settle 3
}

scene_link-down() {
  sim_ctl link-down
  settle 3
  shot
  sim_ctl link-up
  settle 3
}

scene_unenrol() {
  sim_ctl unenrol
  settle 3
  shot
  sim_ctl enrol
  settle 3
}

scene_drop() {
  # The kiosk reconnects at once; the picture is taken right after the connection closed.
  sim_ctl drop
  settle 0.2
  shot
  settle 3
}

# The information screen: the two tables, company and boosters; the footer (scrolled to the
# end); Verify pressed by keyboard (Tab from Back, Space), which the simulator must receive.
# The details screen of the first card (a click on its description, away from its buttons),
# then its expanded description when it has a long one; Escape goes back home.
scene_details() {
  click 420 180
  settle 2
  shot
  key Escape
  settle 1
}

scene_information() {
  open_information
  shot
  scroll_down
  shot footer
  key Tab space
  settle 1
  shot verify
  if grep -q "received verifyReq" "$log"; then
    echo "  the simulator received the verify request"
  else
    echo "  the simulator did not receive the verify request" >&2
  fi
  close_information
}

scene_information-link-down() {
  open_information
  sim_ctl link-down
  settle 3
  shot
  sim_ctl link-up
  settle 3
  close_information
}

scene_information-unenrol() {
  open_information
  sim_ctl unenrol
  settle 3
  shot
  sim_ctl enrol
  settle 3
  close_information
}

# The company request fails as the screen opens: the failure view until the first load of
# the device information (2 seconds after opening) clears it.
scene_information-http-500() {
  sim_ctl http 500
  open_information 1
  shot
  sim_ctl http ok
  close_information
}

# The server calls the device locked as the screen opens: back to the home screen.
scene_information-http-423() {
  sim_ctl http 423
  open_information 3
  shot
  sim_ctl http ok
  settle 3
}

# The device is locked while the screen is open: the home screen with the locked notice.
scene_information-lock() {
  open_information
  sim_ctl lock
  settle 3
  shot
  sim_ctl unlock
  settle 3
}

scene_notification() {
  # An administrator's notification: the desktop shows it; a click on it (dunst's action on
  # the newest one shown) raises the window with the notification in full; Escape closes
  # it, which acknowledges it.
  since_start 12
  sim_ctl notify "Maintenance tonight" \
    "Please save your open documents before 22:00; the network is down until 23:00." \
    "https://it.example/plan" "Read more"
  settle 3
  shot desktop
  # dunstctl acts on the topmost notification only, and the newest is at the bottom: the
  # older ones are closed first (the kiosk shows them again at its next update).
  local shown
  shown=$(dunstctl count displayed)
  if [ "$shown" -gt 0 ]; then
    for _ in $(seq 2 "$shown"); do dunstctl close; done
    dunstctl action 0
  else
    echo "  (no desktop notification is shown)" >&2
  fi
  settle 2
  shot dialog
  key Escape
  settle 2
}

scene_vpp() {
  # The first check after start usually comes before the daemon's first state; the 30-second
  # timer's first tick then brings the invitations.
  since_start 35
  # The desktop's notifications stay on top of the window and would hide the popup.
  dunstctl close-all
  settle 0.5
  local width=${CURRENT_SIZE%x*}
  # The button at the right end of the top bar.
  click $((width - 36)) 29
  settle 2
  shot
  key Escape
  settle 1
}

# The kiosk on a Wayland session: a kiosk and simulator of their own (beside the ones under
# Xvfb) in weston's headless compositor, which offers no seat, the picture taken by weston.
scene_wayland() {
  if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
    echo "  wayland: skipped, weston is not installed (scripts/install-deps.sh installs it)"
    return 0
  fi
  local run_dir
  run_dir=$(mktemp -d "${TMPDIR:-/tmp}/kiosk-wayland.XXXXXX")
  chmod 700 "$run_dir"
  XDG_RUNTIME_DIR=$run_dir weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
    --socket=kiosk-shot --width="${CURRENT_SIZE%x*}" --height="${CURRENT_SIZE#*x}" >"$run_dir/weston.log" 2>&1 &
  local weston_pid=$!
  for _ in $(seq 1 50); do [ -S "$run_dir/kiosk-shot" ] && break; sleep 0.1; done
  env -u DISPLAY -u QT_IM_MODULE LANG="$(locale_of "$CURRENT_LANG")" KIOSK_DEMO_MODE=window \
    KIOSK_TARGET_PLATFORM="${SCREENSHOT_PLATFORM:-macos}" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR="$run_dir" WAYLAND_DISPLAY=kiosk-shot \
    bash scripts/run-with-sim.sh "$BUILD_DIR" >"$run_dir/kiosk.log" 2>&1 &
  local wayland_runner=$!
  settle 8
  local name=${CURRENT_SCENE}_${CURRENT_LANG}_${CURRENT_SIZE}.png
  (cd "$run_dir" && XDG_RUNTIME_DIR=$run_dir WAYLAND_DISPLAY=kiosk-shot weston-screenshooter >/dev/null 2>&1) || true
  local taken
  taken=$(ls "$run_dir"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  if [ -n "$taken" ]; then
    mv "$taken" "$OUT_DIR/$name"
    echo "  $OUT_DIR/$name"
  else
    echo "  wayland: no picture; the kiosk's log:" >&2
    tail -n 20 "$run_dir/kiosk.log" >&2
  fi
  local kiosk_pid
  kiosk_pid=$(pgrep -P "$wayland_runner" -x tessaro-kiosk || true)
  if [ -n "$kiosk_pid" ]; then kill -TERM "$kiosk_pid" 2>/dev/null || true; fi
  wait "$wayland_runner" 2>/dev/null || true
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$run_dir"
}

# ---- Helpers for the scenes ---------------------------------------------------------------

settle() { sleep "${1:-2}"; }

# Waits until the kiosk has been running for that many seconds.
since_start() {
  local waited=$((SECONDS - KIOSK_STARTED))
  if [ "$waited" -lt "$1" ]; then sleep $(($1 - waited)); fi
}

sim_ctl() {
  "$BUILD_DIR/tools/tessd_sim/tessd-sim" ctl --dir "$SIM_DIR" "$@" >/dev/null
}

key() { xdotool key --window "$WINDOW_ID" --clearmodifiers "$@"; }

type_text() { xdotool type --window "$WINDOW_ID" --delay 60 "$1"; }

click() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
}

# The sidebar's Device Info row, at the bottom of the window; then the first loads.
open_information() {
  click 80 $((${CURRENT_SIZE#*x} - 28))
  settle "${1:-4}"
}

# Escape closes the information screen (a no-op on the home screen).
close_information() {
  key Escape
  settle 2
}

# The wheel over the middle of the window, far enough to reach the end.
scroll_down() {
  xdotool mousemove --window "$WINDOW_ID" $((${CURRENT_SIZE%x*} / 2)) $((${CURRENT_SIZE#*x} / 2)) click --repeat 15 --delay 30 5
  settle 1
}

shot() {
  local name=$CURRENT_SCENE${1:+-$1}
  import -window root "$OUT_DIR/${name}_${CURRENT_LANG}_${CURRENT_SIZE}.png"
  echo "  $OUT_DIR/${name}_${CURRENT_LANG}_${CURRENT_SIZE}.png"
}

# ---- One size and language, inside the virtual display -------------------------------------

locale_of() {
  case "$1" in
    en) echo en_US.UTF-8 ;;
    de) echo de_DE.UTF-8 ;;
    fr) echo fr_FR.UTF-8 ;;
    *) echo "$1" ;;
  esac
}

run_inside() {
  local log=$OUT_DIR/.kiosk_${CURRENT_LANG}_${CURRENT_SIZE}.log
  # The desktop notifications, on this run's own session bus.
  dunst -conf /dev/null >/dev/null 2>&1 &
  dunst_pid=$!
  # The kiosk asks once whether the desktop has notifications: dunst must be there first.
  for _ in $(seq 1 50); do
    if dunstctl count >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  KIOSK_STARTED=$SECONDS
  env -u LC_ALL -u LC_MESSAGES LANG="$(locale_of "$CURRENT_LANG")" KIOSK_DEMO_MODE=window \
    KIOSK_TARGET_PLATFORM="${SCREENSHOT_PLATFORM:-macos}" \
    bash scripts/run-with-sim.sh "$BUILD_DIR" >"$log" 2>&1 &
  local runner=$!
  local kiosk_pid=

  stop() {
    # (Also run by the EXIT trap, outside this function's locals.)
    if [ -n "${kiosk_pid:-}" ] && kill -0 "$kiosk_pid" 2>/dev/null; then kill -TERM "$kiosk_pid"; fi
    wait "${runner:-}" 2>/dev/null || true
    kill "${dunst_pid:-}" 2>/dev/null || true
  }
  trap stop EXIT

  for _ in $(seq 1 300); do
    kiosk_pid=$(pgrep -P "$runner" -x tessaro-kiosk || true)
    SIM_DIR=$(sed -n 's/^tessd-sim running (pid [0-9]*) in \(.*\)$/\1\/sim/p' "$log")
    [ -n "$kiosk_pid" ] && [ -n "$SIM_DIR" ] && break
    if ! kill -0 "$runner" 2>/dev/null; then
      echo "the kiosk did not start; its log:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  WINDOW_ID=$(xdotool search --sync --onlyvisible --pid "$kiosk_pid" | head -n 1)
  xdotool windowmove "$WINDOW_ID" 0 0 windowsize "$WINDOW_ID" 100% 100%
  # The pointer rests in a corner, so no card shows its hover colour.
  xdotool mousemove 0 0
  # The first catalog, icons and the resize.
  settle 5

  for CURRENT_SCENE in "${SCENE_LIST[@]}"; do
    [ -z "$CURRENT_SCENE" ] && continue
    "scene_$CURRENT_SCENE"
  done
  stop
  trap - EXIT
  rm -f "$log"
}

# ---- Main --------------------------------------------------------------------------------------

if [ "${1:-}" = "--inside" ]; then
  OUT_DIR=$2 CURRENT_SIZE=$3 CURRENT_LANG=$4 BUILD_DIR=$5
  read -r -a SCENE_LIST <<<"$6"
  run_inside
  exit 0
fi

OUT_DIR=${1:-build/screenshots}
BUILD_DIR=${BUILD_DIR:-build}
read -r -a SIZES <<<"${SCREENSHOT_SIZES:-1280x800 1920x1080}"
read -r -a LANGS <<<"${SCREENSHOT_LANGS:-en de fr}"
scenes=${SCREENSHOT_SCENES:-${SCENES[*]}}
for scene in $scenes; do
  if ! declare -F "scene_$scene" >/dev/null; then
    echo "unknown scene: $scene (known: ${SCENES[*]})" >&2
    exit 2
  fi
done

bash scripts/install-deps.sh
if [ "${SCREENSHOT_NO_BUILD:-}" != 1 ]; then
  bash scripts/configure.sh "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target tessaro-kiosk tessd-sim
fi
mkdir -p "$OUT_DIR"
OUT_DIR=$(cd "$OUT_DIR" && pwd)

plain_scenes=""
branded_scenes=""
for scene in $scenes; do
  if [[ "$BRANDED_SCENES" == *" $scene "* ]]; then branded_scenes+="$scene "; else plain_scenes+="$scene "; fi
done
custom_dir=$OUT_DIR/.custom
mkdir -p "$custom_dir"
printf '%s\n' "$FEATURED_SETTINGS" >"$custom_dir/settings.json"

for size in "${SIZES[@]}"; do
  for lang in "${LANGS[@]}"; do
    echo "$size, $lang:"
    if [ -n "$plain_scenes" ]; then
      xvfb-run -a -s "-screen 0 ${size}x24" dbus-run-session -- \
        bash "$0" --inside "$OUT_DIR" "$size" "$lang" "$BUILD_DIR" "$plain_scenes"
    fi
    if [ -n "$branded_scenes" ]; then
      KIOSK_CUSTOM_DIR=$custom_dir xvfb-run -a -s "-screen 0 ${size}x24" dbus-run-session -- \
        bash "$0" --inside "$OUT_DIR" "$size" "$lang" "$BUILD_DIR" "$branded_scenes"
    fi
  done
done
