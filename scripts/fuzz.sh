#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Builds the libFuzzer targets (fuzz/, clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS]
#
# TARGET is a target's name with or without its "fuzz_" prefix (frames, tessd_config,
# ui_settings, web_answers, catalog_values, description_html); all, the default, runs each in turn, FUZZ_JOBS of
# them at a time (default 1). SECONDS is the time of each run (default 60). Each run starts
# from the committed seeds (fuzz/corpus/TARGET) and the inputs earlier runs found (kept in
# the build directory, never in the repository), with the target's dictionary when it has one.
# An input that crashes, leaks, hangs or breaks a target's check is kept in fuzz/crashes/ as
# TARGET-crash-<hash> (or -leak-, -timeout-, -oom-): turn it into a test, then delete it. The
# status is 1 when any run found something.
#
# The targets are built in the sanitizer build (build-sanitize, shared with
# scripts/test.sh --sanitize); FUZZ_BUILD_DIR chooses another directory, FUZZ_BUILD=0 skips
# the build. A single input is replayed with: BUILD_DIR/fuzz/fuzz_TARGET fuzz/crashes/FILE
set -euo pipefail
cd "$(dirname "$0")/.."

# One run; its log goes to BUILD_DIR/fuzz/TARGET.log and its summary to standard output.
run_one() {  # NAME SECONDS BUILD_DIR
  local name=$1 seconds=$2 build_dir=$3
  local program=$build_dir/fuzz/fuzz_$name
  local found=$build_dir/fuzz/corpus/$name
  local log=$build_dir/fuzz/$name.log
  local options=(-max_total_time="$seconds" -timeout=60 -report_slow_units=60 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="fuzz/crashes/$name-")
  [ -f "fuzz/dict/$name.dict" ] && options+=(-dict="fuzz/dict/$name.dict")
  [ "$name" = frames ] && options+=(-max_len=32768)
  mkdir -p "$found"
  local status=0
  "$program" "${options[@]}" "$found" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, nothing found (corpus: $(ls "$found" | wc -l) inputs)"
  else
    echo "fuzz_$name: FOUND SOMETHING after ${runs:-?} runs (status $status); log: $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed|artifact_prefix|Test unit written)' "$log" | sed 's/^/  /' || true
  fi
  return "$status"
}

# The whole run is one function, read before it starts: editing this file during a long run
# cannot change what the run does.
main() {
  target=${1:-all}
  seconds=${2:-60}
  jobs=${FUZZ_JOBS:-1}
  build_dir=${FUZZ_BUILD_DIR:-build-sanitize}
  case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [TARGET|all] [SECONDS]" >&2; exit 2 ;; esac

  all_targets=()
  for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    all_targets+=("${name#fuzz_}")
  done
  if [ "$target" = all ]; then
    targets=("${all_targets[@]}")
  else
    targets=("${target#fuzz_}")
    if [ ! -f "fuzz/fuzz_${targets[0]}.cpp" ]; then
      echo "no fuzz target ${targets[0]}; there are: ${all_targets[*]}" >&2
      exit 2
    fi
  fi

  if [ "${FUZZ_BUILD:-1}" != 0 ]; then
    bash scripts/install-deps.sh --clang
    bash scripts/configure.sh "$build_dir" sanitize >/dev/null
    cmake --build "$build_dir" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
  fi

  mkdir -p fuzz/crashes
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}

  failed=0
  pids=()
  for name in "${targets[@]}"; do
    run_one "$name" "$seconds" "$build_dir" &
    pids+=($!)
    if [ "${#pids[@]}" -ge "$jobs" ]; then
      wait "${pids[0]}" || failed=1
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  exit "$failed"
}

main "$@"
exit
