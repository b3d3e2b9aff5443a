#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Whole-process latency of `tessaro-kiosk --verify` against one tessd-sim started for it.
#
#   benchmarks/bench_verify.sh BUILD_DIR [RUNS=15]
#
# For every run it prints the wall time from the program's start to its exit and the time
# from the kiosk's "Connected to tessd" line to its "Verify command sent" line (both from the
# kiosk's own log, millisecond stamps); at the end the min, median and max of each beside its
# budget. The simulator stays up across the runs, so each run sees a warm daemon, as a login
# script does. KIOSK_PROGRAM runs another copy of the kiosk (e.g. an older build).
#
# The floor: each run of the kiosk is followed by one of verify-client (verify_client.cpp,
# built with the benchmarks), a minimal program without Qt that does the same protocol work
# (reads the port from the same configuration, connects, sends the same verify frame, closes
# cleanly). Printed beside the kiosk: the client's whole process and, pair by pair, the
# kiosk's time over the client's (budget <= 1.5), so that a drift of the machine's speed
# between runs affects both of a pair alike.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [RUNS]" >&2
  exit 2
fi
build_dir=$1
runs=${2:-15}
sim=${TESSD_SIM_PROGRAM:-$build_dir/tools/tessd_sim/tessd-sim}
kiosk=${KIOSK_PROGRAM:-$build_dir/src/tessaro-kiosk}
client=${VERIFY_CLIENT_PROGRAM:-$build_dir/benchmarks/verify-client}
for program in "$sim" "$kiosk" "$client"; do
  [ -x "$program" ] || { echo "$program is missing; build it first (cmake --build $build_dir --target tessaro-kiosk tessd-sim verify-client)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-verify.XXXXXX")
sim_pid=
cleanup() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/etc"
mkdir -m 0700 "$work/run"
"$sim" --dir "$work/sim" --config "$work/etc/tessd.plist" --no-stdin >"$work/sim.log" 2>&1 </dev/null &
sim_pid=$!
for _ in $(seq 1 600); do
  grep -q ' tessd-sim: ready$' "$work/sim.log" && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$work/sim.log" >&2; exit 1; }
  sleep 0.1
done

export KIOSK_TESSD_CONFIG=$work/etc/tessd.plist
export KIOSK_EXTRA_CA_CERTS=$work/sim/ca.pem
export HOME=$work/home
unset XDG_STATE_HOME
export XDG_RUNTIME_DIR=$work/run
log="$work/home/.local/state/tessaro-kiosk/kiosk.log"

# Microseconds of the day from a log line's "yyyy-MM-dd HH:mm:ss.zzz[uuu]" stamp (the
# microseconds are left out when they are zero).
stamp_us() {
  awk '{ split($2, t, /[:.]/); f = t[4]; while (length(f) < 6) f = f "0";
         printf "%.0f\n", ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000000 + f }'
}

walls=()
gaps=()
clients=()
ratios=()
for i in $(seq 1 "$runs"); do
  rm -f "$log"
  start=$(date +%s%N)
  status=0
  "$kiosk" --verify >/dev/null 2>&1 || status=$?
  end=$(date +%s%N)
  wall=$(( (end - start) / 1000000 ))
  connected=$(grep -m1 'Connected to tessd' "$log" | stamp_us || true)
  sent=$(grep -m1 'Verify command sent' "$log" | stamp_us || true)
  if [ "$status" -ne 0 ] || [ -z "$connected" ] || [ -z "$sent" ]; then
    echo "run $i: exit status $status, no complete log; the log:" >&2
    cat "$log" >&2 || true
    exit 1
  fi
  gap=$(awk -v a="$connected" -v b="$sent" 'BEGIN { printf "%.1f", (b - a) / 1000 }')
  walls+=("$wall")
  gaps+=("$gap")
  # The floor, right after: microseconds, since it takes a few milliseconds.
  start=$(date +%s%N)
  "$client" || { echo "run $i: verify-client failed" >&2; exit 1; }
  end=$(date +%s%N)
  client_ms=$(awk -v ns=$(( end - start )) 'BEGIN { printf "%.1f", ns / 1e6 }')
  ratio=$(awk -v a="$(( (end - start) ))" -v k="$wall" 'BEGIN { printf "%.2f", k * 1e6 / a }')
  clients+=("$client_ms")
  ratios+=("$ratio")
  printf 'run %2d: whole process %4d ms, Connected -> Verify command sent %6s ms; minimal client %6s ms, ratio %5s\n' \
    "$i" "$wall" "$gap" "$client_ms" "$ratio"
done

summary() {
  sort -n | awk -v what="$1" -v budget="$2" '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
          printf "%-42s min %6.1f  median %6.1f  max %6.1f ms   (budget <= %d ms, %d runs)\n", what, v[1], m, v[NR], budget, NR }'
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%s\n' "${walls[@]}" | summary "tessaro-kiosk --verify, whole process" 100
printf '%s\n' "${gaps[@]}" | summary "\"Connected\" -> \"Verify command sent\"" 20
printf '%s\n' "${clients[@]}" | sort -n | awk '{ v[NR] = $1 }
  END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
        printf "%-42s min %6.1f  median %6.1f  max %6.1f ms   (the floor, %d runs)\n", "minimal client, whole process", v[1], m, v[NR], NR }'
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 }
  END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
        printf "%-42s min %6.2f  median %6.2f  max %6.2f      (budget <= 1.5: %s, %d pairs)\n", "kiosk / minimal client, pair by pair", v[1], m, v[NR], m <= 1.5 ? "met" : "OVER", NR }'
