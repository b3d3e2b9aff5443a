#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# The kiosk's window at catalog sizes of 1,000, 10,000 and 50,000 filesets, timed by its pixels
# under Xvfb against tessd-sim, beside the floor (an empty Qt Quick Controls window with one
# label, software renderer) measured in the same runs.
#
#   benchmarks/bench_scale.sh BUILD_DIR [SIZES="1000 10000 50000"]
#
# Needs the kiosk, the simulator and floor-window built (cmake --build BUILD_DIR --target
# tessaro-kiosk tessd-sim floor-window), xvfb-run and xdotool. For each size it generates a
# catalog whose filesets each have their own PNG icon of about ICON_BYTES (default 2048) bytes
# and one operating-system update (shown first, until it is installed); then, RUNS (default 3)
# times: the floor, and the kiosk against a fresh simulator on a fresh virtual display
# (bench_scale_window.py does the timing; a first, uncounted run of each size finds the screen
# regions to watch). Printed: every figure of each run, then the medians beside their budgets:
#
#   cold start -> first card titles drawn   1,000: <= 1.5 x floor; 10,000: <= 250 ms; 50,000: <= 700 ms
#   one status change -> frame              <= 16 / 40 / 150 ms
#   a re-sorting status change -> frame     <= 20 / 50 / 200 ms
#   search keystroke -> list drawn          debounce (300 ms) + 20 / 40 / 120 ms
#   RssAnon after the first state           <= floor + 20 MB / 80 MB / 300 MB
#   peak memory (VmHWM)                     <= 1.5 x RssAnon
#   peak private memory (RssAnon, sampled)  <= 1.5 x RssAnon
#
# VmHWM is the peak of the whole resident set, so it counts the shared libraries and fonts
# (the floor window alone has about 46 MB of it against 7 MB of RssAnon) and cannot come near
# 1.5 x RssAnon; the sampled peak of RssAnon (bench_scale_window.py: every 2 ms over the whole
# run, a lower bound of the true peak) is the peak of what the kiosk itself allocated.
#
# A status change is timed from the command to the simulator, so it includes the simulator's
# making and sending of the new state (at 50,000 filesets a state of about 180 MB); the
# simulator's own share (making the state and handing it to the socket, from its log) is
# printed beside it. It is timed twice: after the link has been quiet (the kiosk has freed
# its receive buffers by then) and right after another state (as while an installation
# sends its progress). RssAnon is read once the link has been quiet for longer than the
# kiosk keeps those buffers. A keystroke is timed from its press, sent by the driver itself
# through XTest (starting an xdotool for it took about 20 ms, which the figure used to
# include). KIOSK_PROGRAM runs another build of
# the kiosk. The load average is printed before and after each size.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SIZES]" >&2
  exit 2
fi
build_dir=$1
sizes=${2:-"1000 10000 50000"}
runs=${RUNS:-3}
icon_bytes=${ICON_BYTES:-2048}
here=$(cd "$(dirname "$0")" && pwd)
sim=${TESSD_SIM_PROGRAM:-$build_dir/tools/tessd_sim/tessd-sim}
kiosk=${KIOSK_PROGRAM:-$build_dir/src/tessaro-kiosk}
floor=${FLOOR_PROGRAM:-$build_dir/benchmarks/floor-window}
driver=$here/bench_scale_window.py
for program in "$sim" "$kiosk" "$floor"; do
  [ -x "$program" ] || { echo "$program is missing; build it first" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-scale.XXXXXX")
sim_pid=
stop_sim() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  sim_pid=
}
cleanup() {
  stop_sim
  rm -rf "$work"
}
trap cleanup EXIT

export KIOSK_EXTRA_CA_CERTS=$work/sim/ca.pem
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
export KIOSK_TESSD_CONFIG=$work/etc/tessd.plist
export KIOSK_TARGET_PLATFORM=linux

start_sim() {
  # HOME stays: its font cache, made by the first run, would otherwise be made again by every
  # run (seconds for the floor window).
  rm -rf "$work/sim" "$work/etc" "$work/run"
  mkdir -p "$work/home" "$work/etc"
  mkdir -m 0700 "$work/run"
  "$sim" --dir "$work/sim" --config "$work/etc/tessd.plist" --catalog "$1" --no-stdin \
    >"$work/sim.log" 2>&1 </dev/null &
  sim_pid=$!
  for _ in $(seq 1 1200); do
    grep -q ' tessd-sim: ready$' "$work/sim.log" && return 0
    kill -0 "$sim_pid" 2>/dev/null || { cat "$work/sim.log" >&2; exit 1; }
    sleep 0.1
  done
  echo "tessd-sim did not get ready" >&2
  exit 1
}

on_display() {
  xvfb-run -a -s "-screen 0 1280x800x24" python3 "$driver" "$@" --log "$work/program.log"
}

results=$work/results.jsonl
: >"$results"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs run(s); icons of about $icon_bytes bytes"

mkdir -p "$work/home"
on_display floor --program "$floor" >/dev/null # fills the font cache; not counted
for run in $(seq 1 "$runs"); do
  line=$(on_display floor --program "$floor")
  echo "floor run $run: $line"
  echo "{\"size\": 0, \"figures\": $line}" >>"$results"
done

for size in $sizes; do
  catalog=$work/catalog-$size.json
  python3 "$here/generated_catalog.py" "$catalog" "$size" "$icon_bytes" --title-digits 5 --label scale \
    --with-update
  echo "== $size filesets ($(( $(stat -c %s "$catalog") / 1024 / 1024 )) MB catalog); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  start_sim "$catalog"
  echo "calibration: $(on_display calibrate --program "$kiosk" --sim-dir "$work/sim" --regions "$work/regions-$size.json")"
  stop_sim
  for run in $(seq 1 "$runs"); do
    start_sim "$catalog"
    line=$(on_display measure --program "$kiosk" --sim-dir "$work/sim" --regions "$work/regions-$size.json" \
      --update-revision 19999 --sim-log "$work/sim.log")
    stop_sim
    echo "run $run: $line (load $(cut -d' ' -f1 /proc/loadavg))"
    echo "{\"size\": $size, \"figures\": $line}" >>"$results"
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$results" <<'EOF'
import json, statistics, sys
rows = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
def median(size, key):
    values = [r['figures'].get(key) for r in rows if r['size'] == size]
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None
sizes = sorted({r['size'] for r in rows if r['size']})
floor_cold = median(0, 'cold')
floor_anon = median(0, 'RssAnon')
floor_hwm = median(0, 'VmHWM')
floor_peak = median(0, 'RssAnon_peak')
print('medians; floor: first pixels %s ms, RssAnon %.1f MB (peak %.1f MB), VmHWM %.1f MB' % (
    '%.0f' % floor_cold if floor_cold else '-', (floor_anon or 0) / 1024, (floor_peak or 0) / 1024,
    (floor_hwm or 0) / 1024))
budgets = {
    'cold': {1000: ('1.5 x floor', lambda: 1.5 * floor_cold if floor_cold else None), 10000: ('250 ms', lambda: 250),
             50000: ('700 ms', lambda: 700)},
    'status': {1000: ('16 ms', lambda: 16), 10000: ('40 ms', lambda: 40), 50000: ('150 ms', lambda: 150)},
    'status_warm': {1000: ('16 ms', lambda: 16), 10000: ('40 ms', lambda: 40), 50000: ('150 ms', lambda: 150)},
    'resort': {1000: ('20 ms', lambda: 20), 10000: ('50 ms', lambda: 50), 50000: ('200 ms', lambda: 200)},
    'search': {1000: ('300 + 20 ms', lambda: 320), 10000: ('300 + 40 ms', lambda: 340),
               50000: ('300 + 120 ms', lambda: 420)},
    'RssAnon': {1000: ('floor + 20 MB', lambda: (floor_anon or 0) / 1024 + 20), 10000: ('80 MB', lambda: 80),
                50000: ('300 MB', lambda: 300)},
}
labels = {'cold': 'cold start -> first card titles drawn', 'status': 'one status change -> frame (quiet link)',
          'status_warm': 'one status change -> frame (states coming)',
          'resort': 'a re-sorting status change -> frame', 'search': 'search keystroke -> list drawn',
          'RssAnon': 'RssAnon after the first state', 'VmHWM': 'peak memory (VmHWM)',
          'RssAnon_peak': 'peak private memory (RssAnon, sampled)'}
sim_share = {'status': 'sim_status', 'status_warm': 'sim_status_warm', 'resort': 'sim_resort'}
for key in ('cold', 'status', 'status_warm', 'resort', 'search', 'RssAnon', 'VmHWM', 'RssAnon_peak'):
    for size in sizes:
        value = median(size, key)
        unit = 'ms'
        if key in ('RssAnon', 'VmHWM', 'RssAnon_peak'):
            value, unit = (None if value is None else value / 1024), 'MB'
        if key in ('VmHWM', 'RssAnon_peak'):
            anon = median(size, 'RssAnon')
            text, limit = '1.5 x RssAnon', (None if anon is None else 1.5 * anon / 1024)
        else:
            known = budgets[key].get(size)
            text, limit = (known[0], known[1]()) if known else ('none', None)
        verdict = '-' if value is None or limit is None else ('met' if value <= limit else 'OVER')
        shown = '-' if value is None else '%.1f' % value
        bound = '' if limit is None else ' (%.1f %s)' % (limit, unit)
        sim = median(size, sim_share[key]) if key in sim_share else None
        share = '' if sim is None else '   (simulator: %.1f ms of it)' % sim
        print('  %-44s %6d  %9s %s   budget %s%s: %s%s' % (labels[key], size, shown, unit, text, bound, verdict, share))
EOF
