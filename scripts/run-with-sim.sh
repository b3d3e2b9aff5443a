#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Runs the kiosk against a fresh tessd-sim (simulated daemon and management server) in a
# temporary directory, and stops the simulator when the kiosk ends: nothing is left running
# and the directory (configuration, test CA, keys, logs) is removed.
#
#   scripts/run-with-sim.sh BUILD_DIR [--verify | --window] [KIOSK_ARGS...]
#
# --verify runs `tessaro-kiosk --verify` and shows the simulator's log line of the verify
# command it received; --window runs the kiosk's window. The default is the window when a
# display is there (DISPLAY or WAYLAND_DISPLAY), else --verify; KIOSK_DEMO_MODE=window|verify
# overrides it. Extra simulator options
# go in TESSD_SIM_ARGS (e.g. "--speed 2 --catalog my.json").
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [--verify | --window] [KIOSK_ARGS...]" >&2
  exit 2
fi
build_dir=$1
shift
# The window needs a display; without one the demo shows verify mode instead.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then default_mode=window; else default_mode=verify; fi
mode=${KIOSK_DEMO_MODE:-$default_mode}
kiosk_args=()
for arg in "$@"; do
  case "$arg" in
    --verify | -verify) mode=verify ;;
    --window) mode=window ;;
    *) kiosk_args+=("$arg") ;;
  esac
done

# KIOSK_PROGRAM and TESSD_SIM_PROGRAM run other copies of the two programs (the package test
# runs those it unpacked from the packages).
sim=${TESSD_SIM_PROGRAM:-$build_dir/tools/tessd_sim/tessd-sim}
kiosk=${KIOSK_PROGRAM:-$build_dir/src/tessaro-kiosk}
for program in "$sim" "$kiosk"; do
  if [ ! -x "$program" ]; then
    echo "$program is missing; build first (scripts/demo.sh builds it)" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-demo.XXXXXX")
sim_pid=
tail_pid=
cleanup() {
  if [ -n "$tail_pid" ]; then kill "$tail_pid" 2>/dev/null || true; wait "$tail_pid" 2>/dev/null || true; fi
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$work/home" "$work/etc"
# shellcheck disable=SC2086 # TESSD_SIM_ARGS is a list of options
"$sim" --dir "$work/sim" --config "$work/etc/tessd.plist" --no-stdin ${TESSD_SIM_ARGS:-} \
  >"$work/sim.log" 2>&1 </dev/null &
sim_pid=$!

# The simulator writes the configuration last and then logs "ready".
for _ in $(seq 1 600); do
  if grep -q ' tessd-sim: ready$' "$work/sim.log"; then break; fi
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "tessd-sim did not start:" >&2
    cat "$work/sim.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q ' tessd-sim: ready$' "$work/sim.log"; then
  echo "tessd-sim did not get ready within a minute:" >&2
  cat "$work/sim.log" >&2
  exit 1
fi

export KIOSK_TESSD_CONFIG=$work/etc/tessd.plist
export KIOSK_EXTRA_CA_CERTS=$work/sim/ca.pem
export HOME=$work/home
# The log goes to $XDG_STATE_HOME/tessaro-kiosk: the one in that home, not the user's.
unset XDG_STATE_HOME
# The demo's kiosk gets an instance channel of its own: a kiosk already running for this user
# (or another demo) holds the instance lock and socket under the user's runtime directory,
# and would take this start for a second instance. What else lives there by name is kept:
# the session bus and the Wayland display are given by their full paths.
user_runtime=${XDG_RUNTIME_DIR:-}
if [ -n "$user_runtime" ]; then
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "$user_runtime/bus" ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$user_runtime/bus"
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${WAYLAND_DISPLAY#/}" = "$WAYLAND_DISPLAY" ]; then
    export WAYLAND_DISPLAY="$user_runtime/$WAYLAND_DISPLAY"
  fi
fi
mkdir -m 0700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
echo "tessd-sim running (pid $sim_pid) in $work"
echo "  control it from another terminal: $sim ctl --dir $work/sim help"
grep -E 'tessd-sim: (config|ca certificate|daemon port)' "$work/sim.log" | sed 's/^/  /'

set +e
if [ "$mode" = window ]; then
  tail -n 0 -f "$work/sim.log" &
  tail_pid=$!
  "$kiosk" "${kiosk_args[@]}"
  status=$?
else
  "$kiosk" --verify "${kiosk_args[@]}"
  status=$?
  echo "tessaro-kiosk --verify exited with status $status"
  # The simulator logs the command as soon as it has read it.
  seen=
  for _ in $(seq 1 50); do
    seen=$(grep 'tessd-sim: received verifyReq' "$work/sim.log")
    if [ -n "$seen" ]; then break; fi
    sleep 0.1
  done
  if [ -n "$seen" ]; then
    echo "simulator log: $seen"
  else
    echo "the simulator did not receive a verify command; its log:" >&2
    sed 's/^/  /' "$work/sim.log" >&2
    [ "$status" -eq 0 ] && status=1
  fi
fi
exit "$status"
