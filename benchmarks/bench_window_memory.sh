#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Whole-process memory of the real kiosk window with a large catalog, or with the sample.
#
#   benchmarks/bench_window_memory.sh BUILD_DIR [FILESETS=1000] [ICON_BYTES=20480] [CHANGES=100]
#   benchmarks/bench_window_memory.sh BUILD_DIR sample [CHANGES=100]
#
# Runs tessd-sim and the kiosk's window on a virtual X display (xvfb-run). With a number it
# gives the simulator a generated catalog of FILESETS filesets, each with its own inline PNG
# icon of about ICON_BYTES bytes (so no two icons share an entry of a content-keyed cache);
# with `sample` the simulator's built-in sample catalog, the one the demo shows.
#
# The kiosk counts as settled when its CPU time has not moved for SETTLE_MS (default 400)
# milliseconds. Each run reads RssAnon, VmRSS and VmHWM (/proc/PID/status) once the first
# state is taken, after the second (the simulator sends one per status change), and after
# CHANGES status changes, and times the cold start: process start -> settled after the first
# state, which includes building the window and showing the first catalog. RUNS (default 1)
# repeats the whole measurement with a fresh simulator and kiosk; with more than one run the
# table at the end gives the medians. Every row is printed beside its budget.
#
# The anonymous mappings of the last run's kiosk go to standard error. KIOSK_PROGRAM runs
# another copy of the kiosk; KIOSK_WRAPPER is put in front of it (for instance
# "heaptrack -o /tmp/kiosk" to see where the heap goes).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [FILESETS [ICON_BYTES [CHANGES]] | sample [CHANGES]]" >&2
  exit 2
fi
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ "${2:-}" = sample ]; then
  mode=sample
  changes=${3:-100}
  budget_mb=50
else
  mode=generated
  filesets=${2:-1000}
  icon_bytes=${3:-20480}
  changes=${4:-100}
  budget_mb=90
fi
runs=${RUNS:-1}
settle_ms=${SETTLE_MS:-400}
# Growth of RssAnon over the status changes that still counts as flat: the allocator's
# arenas and the caches of Qt's font and scene graph settle in steps of about a megabyte.
flat_mb=${FLAT_MB:-2}
# The kiosk frees the parser's spare documents a second after the last large state; the
# three figures are read after this further wait.
quiet_s=${QUIET_S:-1.5}
sim=${TESSD_SIM_PROGRAM:-$build_dir/tools/tessd_sim/tessd-sim}
kiosk=${KIOSK_PROGRAM:-$build_dir/src/tessaro-kiosk}
read -r -a wrapper <<<"${KIOSK_WRAPPER:-}"

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-window.XXXXXX")
sim_pid=
xvfb_pid=
kiosk_pid=
# The kiosk first: xvfb-run waits for its command and leaves a signal for later, so stopping
# only xvfb-run would leave the kiosk and its X server running. Once the kiosk has ended,
# xvfb-run stops the server and ends itself.
stop_run() {
  if [ -n "$kiosk_pid" ] && kill -0 "$kiosk_pid" 2>/dev/null; then
    kill -TERM "$kiosk_pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 "$kiosk_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$kiosk_pid" 2>/dev/null || true
  fi
  # Left to end by itself, xvfb-run stops its server; a signal now would cut that short.
  if [ -n "$xvfb_pid" ]; then
    for _ in $(seq 1 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
  fi
  for pid in $xvfb_pid $sim_pid; do
    if kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  kiosk_pid=
  xvfb_pid=
  sim_pid=
}
cleanup() {
  stop_run
  rm -rf "$work"
}
trap cleanup EXIT

sim_args=()
revisions=()
if [ "$mode" = generated ]; then
  # A catalog of FILESETS filesets whose icons are PNGs of random pixels.
  python3 "$here/generated_catalog.py" "$work/catalog.json" "$filesets" "$icon_bytes"
  sim_args=(--catalog "$work/catalog.json")
  for i in $(seq 0 $((filesets - 1))); do revisions+=($((20000 + i))); done
  what="$filesets filesets, icons of about $icon_bytes bytes"
else
  # The status changes go to the sample's own filesets (its source is read only for their
  # revision ids; the simulator shows the copy built into it, as in the demo).
  read -r -a revisions <<<"$(python3 -c '
import json, sys
print(" ".join(str(f["filesetRevisionId"]) for f in json.load(open(sys.argv[1]))["filesets"]))
' "$here/../tools/tessd_sim/scenarios/sample_catalog.json")"
  what="the sample catalog (${#revisions[@]} filesets)"
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo gone; }
# Waits until the process's CPU time stands still for settle_ms.
settle() {
  local pid=$1 last still=0
  last=$(cpu_ticks "$pid")
  while [ "$still" -lt "$settle_ms" ]; do
    sleep 0.05
    local ticks
    ticks=$(cpu_ticks "$pid")
    [ "$ticks" = gone ] && { echo "the kiosk ended" >&2; cat "$work/kiosk.out" >&2; exit 1; }
    if [ "$ticks" = "$last" ]; then still=$((still + 50)); else still=0; last=$ticks; fi
  done
}
# "RssAnon VmRSS VmHWM" in kB.
memory() {
  awk '/^(RssAnon|VmRSS|VmHWM):/ { v[$1] = $2 } END { print v["RssAnon:"], v["VmRSS:"], v["VmHWM:"] }' \
    "/proc/$1/status"
}
# The kiosk below xvfb-run (through any wrapper): the process named tessaro-kiosk whose
# ancestors include xvfb-run.
find_kiosk() {
  local candidate pid
  for candidate in $(pgrep -x tessaro-kiosk || true); do
    pid=$candidate
    while [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
      [ "$pid" = "$xvfb_pid" ] && { echo "$candidate"; return; }
      pid=$(awk '{ print $4 }' "/proc/$pid/stat" 2>/dev/null || true)
    done
  done
}

export KIOSK_EXTRA_CA_CERTS=$work/sim/ca.pem
export HOME=$work/home
unset XDG_STATE_HOME
export XDG_RUNTIME_DIR=$work/run
export KIOSK_TESSD_CONFIG=$work/etc/tessd.plist
figures=$work/figures
: >"$figures"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $what; $changes status changes; $runs run(s)"

for run in $(seq 1 "$runs"); do
  rm -rf "$work/sim" "$work/home" "$work/etc" "$work/run"
  mkdir -p "$work/home" "$work/etc"
  mkdir -m 0700 "$work/run"
  "$sim" --dir "$work/sim" --config "$work/etc/tessd.plist" "${sim_args[@]}" --no-stdin \
    >"$work/sim.log" 2>&1 </dev/null &
  sim_pid=$!
  for _ in $(seq 1 600); do
    grep -q ' tessd-sim: ready$' "$work/sim.log" && break
    kill -0 "$sim_pid" 2>/dev/null || { cat "$work/sim.log" >&2; exit 1; }
    sleep 0.1
  done

  start=$(now_ms)
  xvfb-run -a -s "-screen 0 1280x800x24" "${wrapper[@]}" "$kiosk" >"$work/kiosk.out" 2>&1 &
  xvfb_pid=$!
  kiosk_pid=
  for _ in $(seq 1 600); do
    kiosk_pid=$(find_kiosk)
    [ -n "$kiosk_pid" ] && break
    sleep 0.05
  done
  [ -n "$kiosk_pid" ] || { echo "the kiosk did not start" >&2; cat "$work/kiosk.out" >&2; exit 1; }
  for _ in $(seq 1 600); do
    grep -q 'kiosk connected' "$work/sim.log" && break
    sleep 0.05
  done
  settle "$kiosk_pid"
  cold=$(( $(now_ms) - start - settle_ms ))
  sleep "$quiet_s"
  first=$(memory "$kiosk_pid")

  ctl() { "$sim" ctl --dir "$work/sim" "$@" >/dev/null; }
  statuses=(INSTALLED NOT_INSTALLED)
  ctl set-status "${revisions[0]}" INSTALLED
  settle "$kiosk_pid"
  sleep "$quiet_s"
  second=$(memory "$kiosk_pid")
  for i in $(seq 1 "$changes"); do
    ctl set-status "${revisions[$((i % ${#revisions[@]}))]}" "${statuses[$((i % 2))]}"
    # Let each state be taken before the next, as a daemon's status changes come.
    settle "$kiosk_pid"
  done
  sleep "$quiet_s"
  last=$(memory "$kiosk_pid")
  echo "$cold $first $second $last" >>"$figures"
  echo "run $run: cold start $cold ms; RssAnon $(( ${first%% *} / 1024 )) / $(( ${second%% *} / 1024 )) / $(( ${last%% *} / 1024 )) MB"

  if [ "$run" = "$runs" ]; then
    # Where it is: the anonymous mappings of 1 MB or more (the large buffers are mappings
    # of their own: receive buffer, parsed documents, large textures), the rest summed.
    python3 - "/proc/$kiosk_pid/smaps" >&2 <<'EOF'
import re, sys
small = 0
name = size = rss = None
for line in open(sys.argv[1]):
    m = re.match(r'([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)', line)
    if m:
        size = (int(m.group(2), 16) - int(m.group(1), 16)) // 1024
        name = m.group(3) or '[anon]'
    elif line.startswith('Rss:'):
        rss = int(line.split()[1])
    elif line.startswith('Anonymous:'):
        anon = int(line.split()[1])
        if anon >= 1024:
            print('  %-30s %8d kB mapped %8d kB resident %8d kB anonymous' % (name[-30:], size, rss, anon))
        else:
            small += anon
print('  smaller anonymous mappings together: %d kB' % small)
EOF
  fi
  stop_run
done

# The table: medians over the runs, every row beside its budget.
python3 - "$figures" "$budget_mb" "$flat_mb" "$changes" <<'EOF'
import statistics, sys
rows = [list(map(int, line.split())) for line in open(sys.argv[1]) if line.strip()]
budget, flat, changes = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
def median(column):
    return statistics.median(row[column] for row in rows)
def mb(kb):
    return kb / 1024
def verdict(ok):
    return 'met' if ok else 'OVER'
print('%s (%s)' % ('median of %d runs' % len(rows) if len(rows) > 1 else 'one run', 'MB; budget beside each row'))
print('  %-34s %8s %8s %8s   %s' % ('', 'RssAnon', 'VmRSS', 'VmHWM', 'budget'))
for label, first in (('after the first state', 1), ('after the second state', 4),
                     ('after %s more status changes' % changes, 7)):
    rss_anon = mb(median(first))
    print('  %-34s %8.1f %8.1f %8.1f   RssAnon <= %d MB: %s; VmRSS, VmHWM: none'
          % (label, rss_anon, mb(median(first + 1)), mb(median(first + 2)), budget, verdict(rss_anon <= budget)))
growth = round(mb(statistics.median(row[7] - row[4] for row in rows)), 1)
print('  %-34s %+8.1f %8s %8s   flat (<= %d MB): %s' % ('RssAnon over the changes', growth, '', '', flat,
                                                      verdict(growth <= flat)))
print('  %-34s %8d ms %24s none' % ('cold start -> first catalog shown', median(0), ''))
EOF
