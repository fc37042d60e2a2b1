#!/usr/bin/env bash
# Runs every fuzz harness of the sanitizer build for SECONDS each (default 60),
# JOBS at a time (default: the processor count), and stops at the first crash,
# leaving the input that crashed under build-asan/fuzz-crashes/. With
# KEEP_GOING=1 it runs every harness whatever crashes, and lists the ones that did. Each harness starts from its seeds
# (tests/fuzz/seeds/<Name>/, and the files of data/ and of the generated
# sample installation that tests/fuzz/samples.txt names) and keeps what it
# finds in build-asan/fuzz-corpus/<Name>/ for the next run.
#
#   tools/run-fuzz.sh [SECONDS [NAME...]]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
build=build-asan
if [ ! -d "$build/fuzz" ]; then
  echo "run-fuzz: no $build/fuzz: build the sanitizer build first (tools/run-sanitizer-tests.sh)" >&2
  exit 2
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzzers >/dev/null

# The seeds that samples.txt names: "<Name> <prefix> <file>[+<file>...]", the
# prefix in printf %b form ("-" for none), the files joined by NUL bytes, each
# cut to 64 KiB. "data/..." lies in the source tree, "sample/..." in the
# generated sample installation.
make_sample_seeds() {
  local name=$1 out=$2 n=0
  [ -f tests/fuzz/samples.txt ] || return 0
  while read -r harness prefix files; do
    [ "$harness" = "$name" ] || continue
    n=$((n + 1))
    {
      [ "$prefix" = "-" ] || printf '%b' "$prefix"
      local first=1
      IFS='+' read -ra parts <<< "$files"
      for f in "${parts[@]}"; do
        [ $first -eq 1 ] || printf '\0'
        first=0
        case "$f" in
          sample/*) f="$build/data/${f#sample/}" ;;
        esac
        [ -f "$f" ] && head -c 65536 "$f"
      done
    } > "$out/sample-$n"
  done < <(grep -v '^#' tests/fuzz/samples.txt | grep -v '^[[:space:]]*$')
}

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do names+=("${exe##*/fuzz_}"); done
fi
mkdir -p "$build/fuzz-crashes" "$build/fuzz-results"

# One harness: its seeds, its run, one result line (or the crash's report).
run_one() {
  local name=$1 corpus="$build/fuzz-corpus/$1" seeds="$build/fuzz-seeds/$1"
  mkdir -p "$corpus" "$seeds"
  rm -f "$seeds"/*
  make_sample_seeds "$name" "$seeds"
  local dirs=("$root/$corpus" "$root/$seeds")
  [ -d "tests/fuzz/seeds/$name" ] && dirs+=("$root/tests/fuzz/seeds/$name")
  local log="$build/fuzz-crashes/$name.log" start end runs
  start=$(date +%s.%N)
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz-crashes/$name-" "${dirs[@]}" > "$log" 2>&1; then
    tail -60 "$log" >&2
    echo "run-fuzz: $name crashed; the input is in $build/fuzz-crashes/ (log $log)" >&2
    printf '%-18s %12s\n' "$name" CRASHED > "$build/fuzz-results/$name"
    return 1
  fi
  end=$(date +%s.%N)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-18s %12s %8.1f\n' "$name" "${runs:-?}" "$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" \
    > "$build/fuzz-results/$name"
}

# The harnesses run side by side, as many at once as there are jobs; the
# first crash stops the run once the running ones have ended.
jobs=${JOBS:-$(nproc)}
failed=0
running=0
rm -f "$build/fuzz-results/"*
for name in "${names[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
    [ "$failed" -eq 0 ] || [ "${KEEP_GOING:-0}" = 1 ] || break
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
printf '%-18s %12s %8s\n' harness runs seconds
for name in "${names[@]}"; do
  [ -f "$build/fuzz-results/$name" ] && cat "$build/fuzz-results/$name"
done
exit "$failed"
