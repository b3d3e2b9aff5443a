#!/usr/bin/env bash
# Whole-process memory of the real kiosk window with a large catalog.
#
#   benchmarks/bench_window_memory.sh BUILD_DIR [FILESETS=1000] [ICON_BYTES=20480] [CHANGES=100]
#
# Runs tessd-sim with a generated catalog (FILESETS filesets, each with its own inline PNG
# icon of about ICON_BYTES bytes, so no two icons share an entry of a content-keyed cache)
# and the kiosk's window on a virtual X display (xvfb-run). The kiosk counts as settled when
# its CPU time has not moved for SETTLE_MS (default 400) milliseconds. It prints RssAnon,
# VmRSS and VmHWM (from /proc/PID/status) once the first state is taken, after the second
# (the simulator sends one per status change), and after CHANGES status changes; the cold
# start figure is process start -> settled after the first state, which includes building
# the window and showing the first catalog. /proc/PID/smaps_rollup at the end goes to
# standard error. KIOSK_PROGRAM runs another copy of the kiosk.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [FILESETS] [ICON_BYTES] [CHANGES]" >&2
  exit 2
fi
build_dir=$1
filesets=${2:-1000}
icon_bytes=${3:-20480}
changes=${4:-100}
settle_ms=${SETTLE_MS:-400}
# The kiosk frees the parser's spare documents a second after the last large state; the
# three figures are read after this further wait.
quiet_s=${QUIET_S:-1.5}
sim=${TESSD_SIM_PROGRAM:-$build_dir/tools/tessd_sim/tessd-sim}
kiosk=${KIOSK_PROGRAM:-$build_dir/src/tessaro-kiosk}

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-window.XXXXXX")
sim_pid=
xvfb_pid=
cleanup() {
  for pid in $xvfb_pid $sim_pid; do
    if kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A catalog of FILESETS filesets whose icons are PNGs of random pixels (incompressible, so
# the file is about as large as asked for).
python3 - "$work/catalog.json" "$filesets" "$icon_bytes" <<'EOF'
import base64, json, os, struct, sys, zlib
path, count, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
side = max(8, int((size / 4) ** 0.5))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
def png():
    rows = b''.join(b'\0' + os.urandom(side * 4) for _ in range(side))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
filesets = []
for i in range(count):
    filesets.append({
        "filesetId": 10000 + i, "filesetRevisionId": 20000 + i, "status": "NOT_INSTALLED", "version": 1,
        "package": True, "installability": "Installable", "uninstallability": "Uninstallable",
        "reinstallability": "Reinstallable", "rebootMode": "None",
        "kioskInfo": {"categoryId": 1, "title": "Fileset %04d" % i, "publisher": "Bench Publisher",
                      "version": "1.0.%d" % i, "size": {"value": 1048576, "displayValue": "1 MB"},
                      "description": "<p>Fileset %d of the memory benchmark.</p>" % i,
                      "iconData": base64.b64encode(png()).decode()}})
json.dump({"device": {"deviceId": "bench", "enrolled": True, "connected": True, "lockedStatus": False,
                      "trackingState": "Tracked"},
           "categories": [{"id": 1, "parentId": 0, "name": "Bench"}],
           "filesets": filesets}, open(path, 'w'))
EOF

mkdir -p "$work/home" "$work/etc"
mkdir -m 0700 "$work/run"
"$sim" --dir "$work/sim" --config "$work/etc/tessd.plist" --catalog "$work/catalog.json" --no-stdin \
  >"$work/sim.log" 2>&1 </dev/null &
sim_pid=$!
for _ in $(seq 1 600); do
  grep -q ' tessd-sim: ready$' "$work/sim.log" && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$work/sim.log" >&2; exit 1; }
  sleep 0.1
done

export KIOSK_TESSD_CONFIG=$work/etc/tessd.plist
export KIOSK_EXTRA_CA_CERTS=$work/sim/ca.pem
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run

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
    [ "$ticks" = gone ] && { echo "the kiosk ended" >&2; exit 1; }
    if [ "$ticks" = "$last" ]; then still=$((still + 50)); else still=0; last=$ticks; fi
  done
}
memory() {
  awk -v what="$2" '/^(RssAnon|VmRSS|VmHWM):/ { v[$1] = $2 }
    END { printf "%-34s RssAnon %4d MB  VmRSS %4d MB  VmHWM %4d MB\n", what,
          v["RssAnon:"] / 1024, v["VmRSS:"] / 1024, v["VmHWM:"] / 1024 }' "/proc/$1/status"
}

start=$(now_ms)
xvfb-run -a -s "-screen 0 1280x800x24" "$kiosk" >"$work/kiosk.out" 2>&1 &
xvfb_pid=$!
kiosk_pid=
for _ in $(seq 1 600); do
  kiosk_pid=$(pgrep -P "$xvfb_pid" -f tessaro-kiosk || true)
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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $filesets filesets, icons of about $icon_bytes bytes"
echo "cold start -> first state shown and settled: $cold ms"
sleep "$quiet_s"
memory "$kiosk_pid" "after the first state"

ctl() { "$sim" ctl --dir "$work/sim" "$@" >/dev/null; }
statuses=(INSTALLED NOT_INSTALLED)
ctl set-status 20000 INSTALLED
settle "$kiosk_pid"
sleep "$quiet_s"
memory "$kiosk_pid" "after the second state"
for i in $(seq 1 "$changes"); do
  ctl set-status $((20000 + i % filesets)) "${statuses[$((i % 2))]}"
  # Let each state be taken before the next, as a daemon's status changes come.
  settle "$kiosk_pid"
done
sleep "$quiet_s"
memory "$kiosk_pid" "after $changes more status changes"
echo "budget: RssAnon <= 90 MB once the states settle, flat over the changes" 
# Where it is: the anonymous mappings of 1 MB or more (the large buffers are mappings of
# their own: receive buffer, parsed documents, parser), the rest summed.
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
