#!/usr/bin/env bash
# Builds the fuzzers with clang's libFuzzer under the address and undefined-behaviour
# sanitizers, seeds each from the project's own files and runs them side by side, each for
# SECONDS (60 by default). Crashes and hangs land in build/fuzz/findings/NAME/; the script
# exits 1 when there is any.
#
#   fuzz/run.sh [SECONDS] [store_reader content_loader script_reader]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store_reader content_loader script_reader)
out="$here/build/fuzz"
mkdir -p "$out/obj"

cxx="${CXX_FUZZ:-clang++}"
common=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        -I"$here/platform/core" -I"$here/platform/headless")
# The game's sources get coverage and the sanitizers; the fuzzer's own main comes at the link.
sources=("$here"/platform/core/*.cpp "$here/platform/headless/script.cpp")
objects=()
for src in "${sources[@]}"; do
  obj="$out/obj/$(basename "${src%.cpp}").o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$(dirname "$src")" -name '*.h' -newer "$obj")" ]; then
    "$cxx" "${common[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$src" -o "$obj" &
  fi
  objects+=("$obj")
done
wait
for t in "${targets[@]}"; do
  "$cxx" "${common[@]}" -fsanitize=fuzzer,address,undefined "$here/fuzz/$t.cpp" "${objects[@]}" -o "$out/$t" &
done
wait

# Each fuzzer starts from the files the tests and the game already use.
seed() {
  local name="$1"
  shift
  mkdir -p "$out/corpus/$name"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "$out/corpus/$name/$(echo "$f" | tr '/' '_')"; done
  return 0
}
cd "$here"
seed store_reader fuzz/seeds/store/*
seed content_loader content/*.json content/*/*.json content/*/*/*.json
seed script_reader fuzz/seeds/scripts/* tests/*/data/*.script tests/game/solutions/*.script

dictionary() {
  case "$1" in
    content_loader) echo "-dict=$here/fuzz/content.dict" ;;
    script_reader) echo "-dict=$here/fuzz/script.dict" ;;
  esac
}

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/findings/$t"
  # A run that takes more than ten seconds on one input counts as a hang.
  "$out/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    $(dictionary "$t") -artifact_prefix="$out/findings/$t/" "$out/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for t in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$t.log" | awk '{print $2}' | tail -1)
  found=$(find "$out/findings/$t" -type f | wc -l)
  echo "$t: ${runs:-?} executions in ${seconds} s, corpus $(ls "$out/corpus/$t" | wc -l) inputs, findings: $found"
  [ "$found" -eq 0 ] || { status=1; find "$out/findings/$t" -type f | sed 's/^/  /'; }
done
exit $status
